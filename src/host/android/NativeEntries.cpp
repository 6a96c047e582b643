// The native methods of the Java class z708.host.PlatformBridge. Java calls them on the thread that runs the frames.

#include "app/AppDelegate.h"
#include "base/Log.h"
#include "host/android/AndroidPlatformHelper.h"
#include "host/android/JavaString.h"

extern "C" {

JNIEXPORT void JNICALL Java_z708_host_PlatformBridge_nativeStart(JNIEnv* env, jclass helperClass)
{
    logs::debug("[Z708 - INFO] Native start");
    PlatformHelper::install(std::make_unique<AndroidPlatformHelper>(*env, helperClass));
    AppDelegate::getInstance()->launch();
}

JNIEXPORT void JNICALL Java_z708_host_PlatformBridge_nativeCallbackPlatform(JNIEnv* env, jclass, jstring text, jint id)
{
    PlatformHelper::getInstance()->callbackPlatform(id, JavaString::toUtf8(*env, text));
}
}
