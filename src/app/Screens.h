#pragma once

class Z708Application;

/// The one place that knows every screen: it registers each scene under its id.
void registerScreens(Z708Application& application);
