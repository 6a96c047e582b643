#pragma once

#include "core/platform/PlatformHelper.h"

#include <jni.h>

/// The host on Android: static methods of the app's Java helper class. A method that is missing or throws does nothing
/// and gives an empty text. Use it only on the thread that made it.
class AndroidPlatformHelper : public PlatformHelper {
public:
    AndroidPlatformHelper(JNIEnv& env, jclass helperClass);
    AndroidPlatformHelper(const AndroidPlatformHelper&) = delete;
    AndroidPlatformHelper& operator=(const AndroidPlatformHelper&) = delete;
    ~AndroidPlatformHelper() override;

    void callPlatform(int id, const std::string& text) override;
    std::string callPlatformGetResult(int id, const std::string& text) override;
    void viewURL(const std::string& url) override;

private:
    jmethodID findMethod(const char* name, const char* signature);
    /// No JNI call is allowed while an exception is pending. Says whether there was one.
    bool clearException(const char* method);

    JNIEnv& env_;
    jclass class_;
    jmethodID callPlatform_;
    jmethodID getResult_;
    jmethodID viewUrl_;
};
