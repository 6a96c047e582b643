#pragma once

// The 2D layer with all its widgets, layouts and skeletal animations.

#include "engine/Engine.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/SkeletalAnimation.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TableView.h"
#include "engine/widgets/WebView.h"
#include "engine/widgets/Widget.h"
