package z708.host;

/** The app's side of the bridge, reduced to what shows that texts and numbers cross intact. */
public class PlatformBridge {
    private static final int STORAGE_ROOT = 3;
    private static final int DATE_PICKER = 40;
    private static final int LAST_REQUEST = 900;
    private static final int THROW = 901;
    private static final int NULL = 902;
    private static final int EQUALS_GREETING = 903;
    private static final String GREETING = "Tiến Lên Miền Nam 🃏";

    private static String storageRoot = "";
    private static String lastRequest = "";

    static {
        System.loadLibrary("z708_jni");
    }

    private static native void nativeStart();

    private static native void nativeCallbackPlatform(String text, int id);

    public static void start(String storage) {
        storageRoot = storage;
        nativeStart();
    }

    public static void jniCallPlatform(String text, int id) {
        lastRequest = id + ":" + text;
        if (id == DATE_PICKER)
            nativeCallbackPlatform(GREETING, DATE_PICKER);
        if (id == THROW)
            throw new IllegalStateException();
    }

    public static String jniCallPlatformGetResult(String text, int id) {
        switch (id) {
        case STORAGE_ROOT: return storageRoot;
        case LAST_REQUEST: return lastRequest;
        case THROW: throw new IllegalStateException();
        case NULL: return null;
        case EQUALS_GREETING: return String.valueOf(GREETING.equals(text));
        default: return "";
        }
    }

    public static void jniViewUrl(String url) {
        lastRequest = "url:" + url;
    }
}
