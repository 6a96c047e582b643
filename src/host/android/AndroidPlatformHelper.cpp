/*
 * Forwards platform requests to static Java methods through JNI. The constructor looks the methods
 * up once; each request then converts its text with JavaString, makes the call and ends in
 * clearException, so that no Java exception stays pending for the next JNI call.
 */
#include "host/android/AndroidPlatformHelper.h"

#include "base/Log.h"
#include "host/android/JavaString.h"

// The global reference keeps the class usable after the native call that supplied it returns.
// findMethod reads env_ and class_, so both must stay declared ahead of the method ids.
AndroidPlatformHelper::AndroidPlatformHelper(JNIEnv& env, jclass helperClass)
    : env_(env),
      class_(static_cast<jclass>(env.NewGlobalRef(helperClass))),
      callPlatform_(findMethod("jniCallPlatform", "(Ljava/lang/String;I)V")),
      getResult_(findMethod("jniCallPlatformGetResult", "(Ljava/lang/String;I)Ljava/lang/String;")),
      viewUrl_(findMethod("jniViewUrl", "(Ljava/lang/String;)V"))
{}

AndroidPlatformHelper::~AndroidPlatformHelper()
{
    env_.DeleteGlobalRef(class_);
}

void AndroidPlatformHelper::callPlatform(int id, const std::string& text)
{
    if (!callPlatform_)
        return;
    env_.CallStaticVoidMethod(class_, callPlatform_, JavaString(env_, text).get(), id);
    clearException("jniCallPlatform");
}

std::string AndroidPlatformHelper::callPlatformGetResult(int id, const std::string& text)
{
    if (!getResult_)
        return {};
    const JavaString result(
        env_, static_cast<jstring>(env_.CallStaticObjectMethod(class_, getResult_, JavaString(env_, text).get(), id)));
    // After an exception the returned reference means nothing, so the check comes before the
    // conversion.
    return clearException("jniCallPlatformGetResult") ? "" : JavaString::toUtf8(env_, result.get());
}

void AndroidPlatformHelper::viewURL(const std::string& url)
{
    if (!viewUrl_)
        return;
    env_.CallStaticVoidMethod(class_, viewUrl_, JavaString(env_, url).get());
    clearException("jniViewUrl");
}

jmethodID AndroidPlatformHelper::findMethod(const char* name, const char* signature)
{
    const jmethodID method = env_.GetStaticMethodID(class_, name, signature);
    // A failed lookup leaves a Java error pending. It is cleared here, and the null id turns the
    // matching request into a no-op.
    return clearException(name) ? nullptr : method;
}

bool AndroidPlatformHelper::clearException(const char* method)
{
    if (!env_.ExceptionCheck())
        return false;
    env_.ExceptionClear();
    logs::error("[Z708 - ERROR] The host's {} is missing or failed", method);
    return true;
}
