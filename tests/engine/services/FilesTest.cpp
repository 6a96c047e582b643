/*
 * Files are created under a temporary home and read back through `Files` and `KeyValueStore`. The
 * tests cover the order in which folders are searched, what a refused read or write leaves behind,
 * and the store's trip to disk and back. Since both classes are reached as single shared objects,
 * a test that needs other folders points them there first.
 */
#include "engine/services/Files.h"
#include "engine/services/KeyValueStore.h"
#include "fixtures/LogCapture.h"
#include "fixtures/TemporaryHome.h"

#include <gmock/gmock.h>

using namespace engine;
namespace fs = std::filesystem;

namespace {

class FilesTest : public testing::Test {
protected:
    static Files& files() { return *Files::getInstance(); }
    static KeyValueStore& store() { return *KeyValueStore::getInstance(); }
    // Masks out the owner's bits; anything left, such as group, others or the sticky bit, makes it
    // false.
    static bool isOwnerOnly(const fs::path& path)
    {
        return (fs::status(path).permissions() & ~fs::perms::owner_all) == fs::perms::none;
    }

    TemporaryHome home;
    LogCapture log;
};

TEST_F(FilesTest, SearchPathsComeInOrderBeforeTheAssets)
{
    // Each file contains its own path, so the text read tells which one was found.
    // "first/c/folder" makes `first/c` a folder, which must be passed over in favour of the asset
    // "c".
    for (const char* file : {"assets/a", "assets/b", "assets/c", "second/a", "second/b", "first/a", "first/c/folder"})
        home.write(file, file);
    files().setAssetFolder(home.path() / "assets");
    files().setSearchPaths({home.path() / "first", home.path() / "second"});

    EXPECT_EQ(files().read("a"), "first/a");
    EXPECT_EQ(files().read("b"), "second/b");
    EXPECT_EQ(files().read("c"), "assets/c");
    // A full path skips the search, which would have given "first/a".
    EXPECT_EQ(files().read((home.path() / "assets/a").string()), "assets/a");
    EXPECT_FALSE(files().exists("d"));
    // Joined to a search folder, an empty name would mean the folder itself, which does exist.
    EXPECT_FALSE(files().exists(""));
}

TEST_F(FilesTest, AnOversizedFileIsNamedAndNotRead)
{
    const fs::path huge = home.write("huge.png", "");
    // Sets the length without writing the content: one byte over the limit.
    fs::resize_file(huge, Files::kMaxFileBytes + 1);
    EXPECT_FALSE(files().read(huge.string()));
    EXPECT_TRUE(log.contains("huge.png"));
}

TEST_F(FilesTest, AFailedWriteSaysSoAndLeavesNothing)
{
    fs::create_directory(home.path() / "taken");
    EXPECT_FALSE(Files::write(home.path() / "taken", "x"));
    // The parent folder is missing, and writing does not create it.
    EXPECT_FALSE(Files::write(home.path() / "absent/file", "x"));
    // The one entry is the folder "taken", so neither failure left a partial file.
    EXPECT_EQ(std::distance(fs::directory_iterator(home.path()), {}), 1);
}

TEST_F(FilesTest, PropertyListValuesReadAsText)
{
    home.addAsset("good.plist", "<plist><dict><key>a</key><string>x &amp; y</string><key>b</key><integer>7</integer>"
                                "<key>c</key><true/></dict></plist>");
    home.addAsset("cut.plist", "<plist><dict><key>a</key><str");
    using testing::Pair;
    // Numbers and booleans come back as text and entities are decoded. A list cut short gives an
    // empty result and a log line, not the entries before the cut.
    EXPECT_THAT(files().readPropertyList("good.plist"),
                testing::ElementsAre(Pair("a", "x & y"), Pair("b", "7"), Pair("c", "true")));
    EXPECT_TRUE(files().readPropertyList("cut.plist").empty());
    EXPECT_TRUE(log.contains("cut.plist"));
}

TEST_F(FilesTest, TheStoreIsOnDiskAfterEveryWriteAndOwnerOnly)
{
    // Six bytes, two of them for the first letter. The length is given because a zero byte is
    // among them, and the last byte is not valid UTF-8, so the store must carry arbitrary bytes.
    const std::string awkward("Đ\"\n\0\xff", 6);
    // Neither folder exists yet; the store has to create them, with access for the owner alone.
    setenv("Z708_HOME", (home.path() / "new/folder").c_str(), 1);
    store().setString("name", awkward);
    store().setInt("openid", -1);
    store().setBool("isSound", false);

    // A new object has nothing in memory, so what it returns was read from disk without any
    // explicit save.
    const KeyValueStore nextRun;
    EXPECT_EQ(nextRun.getString("name"), awkward);
    EXPECT_EQ(nextRun.getInt("openid"), -1);
    EXPECT_FALSE(nextRun.getBool("isSound", true));
    EXPECT_TRUE(nextRun.getBool("absent", true));
    // A value of another type counts as absent and gives the default.
    EXPECT_EQ(nextRun.getInt("name", 5), 5);
    EXPECT_TRUE(isOwnerOnly(home.path() / "new/folder"));
    EXPECT_TRUE(isOwnerOnly(home.path() / "new/folder/store.json"));
}

TEST_F(FilesTest, AFolderThatWasThereKeepsItsModeAndTheStoreIsStillOwnerOnly)
{
    const fs::path shared = home.path() / "shared";
    fs::create_directory(shared);
    // Open to group and others, with the sticky bit. A store that tightened the folder it finds
    // would change this.
    const fs::perms mode = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                           fs::perms::others_read | fs::perms::others_exec | fs::perms::sticky_bit;
    fs::permissions(shared, mode);
    setenv("Z708_HOME", shared.c_str(), 1);
    store().setString("name", "an");
    EXPECT_EQ(fs::status(shared).permissions(), mode);
    EXPECT_TRUE(isOwnerOnly(shared / "store.json"));
}

TEST_F(FilesTest, EveryUnreadableStoreIsSetAside)
{
    // The first is cut short, the second is valid JSON but not an object. Both count as
    // unreadable.
    for (const char* corrupt : {R"({"name":"an)", "[]"}) {
        home.write("store.json", corrupt);
        // A new store per round meets the corrupt file afresh, and writing to it must succeed all
        // the same.
        KeyValueStore().setString("name", "binh");
    }
    EXPECT_TRUE(log.contains("store.json"));
    EXPECT_EQ(files().read((home.path() / "store.json.unreadable").string()), R"({"name":"an)");
    // The second file gets a number, so the one set aside earlier is not overwritten.
    EXPECT_EQ(files().read((home.path() / "store.json.unreadable2").string()), "[]");
    EXPECT_EQ(store().getString("name"), "binh");
}

} // namespace
