#pragma once

#include "ui/framework/DialogRegistry.h"

/// Opens the wallet, social or guild dialog behind one of the `HallItem`s; the other items open nothing here.
void openHallDialog(int item, IGoToGameListener* goToGame);

/// What the back key does to the dialogs over the hall: it closes the innermost. False when none is open.
bool closeHallDialog(Scene& scene);
