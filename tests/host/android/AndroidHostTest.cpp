/*
 * Runs the Android host code against a real JVM that is started inside the test program. The
 * fixture calls the Java class's start method with a storage folder, after which requests go from
 * PlatformHelper to Java and answers come back as strings or through a native callback. The JVM is
 * shared by the tests, while the home folder is new for each, so an exception left pending by one
 * test would disturb the next.
 */
#include "core/GCSetting.h"
#include "fixtures/TemporaryHome.h"
#include "host/android/AndroidPlatformHelper.h"
#include "host/android/JavaString.h"

#include <gtest/gtest.h>

extern "C" {

/// The JVM handles its own segmentation faults, and frees nothing at exit.
JNIEXPORT const char* __asan_default_options()
{
    return "detect_leaks=0:handle_segv=0";
}

/// Makes System.loadLibrary take this program for the library.
JNIEXPORT jint JNI_OnLoad_z708_jni(JavaVM*, void*)
{
    // A library linked into the program is found through this function's name, which ends in the
    // library's name. Java requires such a library to report at least version 1.8.
    return JNI_VERSION_1_8;
}
}

namespace {

// Numbers that only the test's Java class knows.
constexpr int kLastRequest = 900;
constexpr int kThrow = 901;
constexpr int kNull = 902;
constexpr int kEqualsGreeting = 903;
// The accented letters and the playing card test the conversion of texts. The card lies beyond 16
// bits, so JNI's own UTF-8 form writes it as two surrogates in six bytes, where standard UTF-8
// uses four.
const std::string kGreeting = "Tiến Lên Miền Nam 🃏";

/// A process can start one JVM only. It checks every JNI call.
JNIEnv& java()
{
    static JNIEnv* const env = [] {
        std::string words[] = {"-Djava.class.path=" BRIDGE_JAR, "-Xcheck:jni", "-Xint", "-XX:-UsePerfData"};
        std::vector<JavaVMOption> options;
        // The options point into the strings of the array, so the loop takes them by reference and
        // the array has to outlive the creation of the JVM.
        for (std::string& word : words)
            options.push_back({word.data(), nullptr});
        // JNI_FALSE means that an unknown option makes the start fail instead of being ignored.
        JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data(), JNI_FALSE};
        JavaVM* vm = nullptr;
        void* created = nullptr;
        if (JNI_CreateJavaVM(&vm, &created, &arguments) != JNI_OK)
            throw std::runtime_error("cannot start the JVM");
        return static_cast<JNIEnv*>(created);
    }();
    return *env;
}

class AndroidHost : public testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directory(storage);
        const jclass bridge = java().FindClass("z708/host/PlatformBridge");
        ASSERT_NE(bridge, nullptr);
        const jmethodID start = java().GetStaticMethodID(bridge, "start", "(Ljava/lang/String;)V");
        // The temporary JavaString lives until the end of this statement, which keeps its
        // reference valid during the call.
        java().CallStaticVoidMethod(bridge, start, JavaString(java(), storage.string()).get());
        ASSERT_FALSE(java().ExceptionCheck());
    }

    static PlatformHelper& host() { return *PlatformHelper::getInstance(); }

    // Declared before the storage path, which is built from it.
    TemporaryHome home;
    std::filesystem::path storage = home.path() / "bộ nhớ";
};

TEST_F(AndroidHost, TheStartEntryLaunchesTheClientInTheAppsStorage)
{
    EXPECT_EQ(GCSetting::getInstance()->getScreenMode(), GCSetting::kScreenHd);
    EXPECT_TRUE(std::filesystem::is_directory(storage / ".vorn"));
}

TEST_F(AndroidHost, TextsReachJavaIntact)
{
    // The comparison is made in Java, so two wrong conversions that cancel each other out on a
    // round trip cannot hide.
    EXPECT_EQ(host().callPlatformGetResult(kEqualsGreeting, kGreeting), "true");
    host().callPlatform(PlatformRequest::SendInvitationSms, kGreeting);
    // The Java class answers with the number and the text of the request before this one.
    EXPECT_EQ(host().callPlatformGetResult(kLastRequest, ""), "24:" + kGreeting);
    // The byte FF occurs in no valid UTF-8 text; it arrives as the replacement character, and the
    // rest of the address is kept.
    host().viewURL("https://example.org/\xFF");
    EXPECT_EQ(host().callPlatformGetResult(kLastRequest, ""), "url:https://example.org/\uFFFD");
}

TEST_F(AndroidHost, JavaCallsBackThroughTheNativeMethod)
{
    struct : IDatePickerCallback {
        void datepicker(const std::string& date) override { heard = date; }
        std::string heard;
    } listener;
    host().setDatePickerListener(&listener);
    host().callPlatform(PlatformRequest::PickDate, ",");
    // Java sends the greeting in place of a date, which tests the conversion in the other
    // direction.
    EXPECT_EQ(listener.heard, kGreeting);
}

TEST_F(AndroidHost, AMissingOrFailingMethodGivesNothingAndLeavesNoException)
{
    // Object has none of the bridge's methods. A failed lookup leaves a Java error pending, and it
    // has to be cleared before further JNI calls are made.
    AndroidPlatformHelper withoutMethods(java(), java().FindClass("java/lang/Object"));
    withoutMethods.TurnVibration();
    withoutMethods.viewURL("https://example.org");
    EXPECT_FALSE(withoutMethods.isInternetConnection());

    host().callPlatform(kThrow, "");
    EXPECT_EQ(host().callPlatformGetResult(kThrow, ""), "");
    EXPECT_EQ(host().callPlatformGetResult(kNull, ""), "");
    EXPECT_FALSE(java().ExceptionCheck());
}

} // namespace
