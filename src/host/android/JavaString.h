#pragma once

#include <jni.h>

#include <string>
#include <string_view>

/// A local reference to a Java string, released at the end of its scope.
/// Texts cross as UTF-16: JNI's own "modified UTF-8" would mangle emoji, and aborts on bytes that are not valid.
class JavaString {
public:
    static std::string toUtf8(JNIEnv& env, jstring text);

    JavaString(JNIEnv& env, std::string_view utf8);
    /// Takes the reference over.
    JavaString(JNIEnv& env, jstring text) : env_(env), text_(text) {}
    JavaString(const JavaString&) = delete;
    JavaString& operator=(const JavaString&) = delete;
    ~JavaString() { env_.DeleteLocalRef(text_); }

    jstring get() const { return text_; }

private:
    JNIEnv& env_;
    jstring text_;
};
