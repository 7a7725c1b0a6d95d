/*
 * Feeds damaged files and misleading names to the asset loaders and checks that each is listed as
 * missing while the caller still gets a usable, empty object. Most of the damaged files are made
 * from real assets by one small change, so that a refusal can be put down to that change.
 */
#include "engine/Files.h"
#include "engine/Pictures.h"
#include "support/Folders.h"
#include "support/TestEngine.h"

namespace vemo {
namespace {

std::string realAsset(const std::string& name) {
    return readFile(assetFolder() / name).value();
}

std::string replaced(std::string text, std::string_view from, std::string_view to) {
    // Changes the first occurrence only. If the text is not found, replace throws, so a fault
    // cannot silently fail to be applied.
    return text.replace(text.find(from), from.size(), to);
}

std::string patched(std::string bytes, std::size_t offset, std::string_view with) {
    // Overwrites bytes in place, so the file keeps its length.
    return bytes.replace(offset, with.size(), with);
}

TEST(AssetFiles, NameThatLeavesTheFolderIsMissing) {
    const TempFolder folder;
    std::filesystem::create_directory(folder / "assets");
    const std::string secret = folder.write("secret", "hidden");
    folder.write("assets/open", "shown");
    Files files({folder / "assets"});

    EXPECT_EQ(files.read("open"), "shown");
    // The first name is an absolute path, which would replace the folder when joined to it. The
    // fourth has a null character inside, and a C call would stop there and open "open".
    for (const std::string& name : {secret, std::string("../secret"), std::string("./../secret"),
                                    std::string("open\0.png", 9), std::string(".")}) {
        EXPECT_EQ(files.read(name), std::nullopt) << name;
        EXPECT_TRUE(files.missing().contains(name)) << name;
    }
}

TEST(AssetFiles, TruncatedOrLyingPictureIsMissing) {
    const std::string sheet = realAsset("sheet-w_inorbit.pvr.ccz");
    const std::string png = realAsset("stripe.png");
    // The intact files must decode, or the refusals below would prove nothing.
    ASSERT_TRUE(decodeImage(sheet) && decodeImage(png));
    const std::string faults[] = {
        "",
        sheet.substr(0, 10),
        sheet.substr(0, sheet.size() - 9),
        patched(sheet, 12, "\x7f"),
        patched(sheet, 15, "\x01"),
        png.substr(0, png.size() / 2),
        patched(png, 16, "\x7f"),
    };
    TestEngine engine;
    int number = 0;
    for (const std::string& fault : faults) {
        // Each fault gets a name of its own, so an earlier entry among the missing cannot stand in
        // for it.
        const std::string name = "picture-" + std::to_string(number++);
        engine.writeAsset(name, fault);
        EXPECT_EQ(Sprite::withFile(name)->texture(), nullptr) << name;
        EXPECT_TRUE(files().missing().contains(name)) << name;
    }
}

TEST(AssetFiles, TruncatedOrLyingFrameListOrFontIsMissing) {
    const std::string list = realAsset("sheet-w_inorbit.plist");
    const std::string font = realAsset("font-04b03_8px.fnt");
    // The digits go before those already there, so a rectangle starting at 2 would start at 99992.
    // The last fault names a sheet that does not exist.
    for (const std::string& fault : {list.substr(0, list.size() / 2), replaced(list, "{{", "{{9999"),
                                     replaced(list, "{{", "{{-1"), replaced(list, ".pvr.ccz", ".gone")}) {
        // A new engine for each fault starts with nothing missing, so the same file name can be
        // used again.
        TestEngine engine({.assets = {{"bad.plist", fault}}});
        pictures().addFrames("bad.plist");
        EXPECT_TRUE(files().missing().contains("bad.plist"));
    }
    for (const std::string& fault :
         {font.substr(0, font.rfind("char ")), replaced(font, " width=", " width=99"),
          replaced(font, "lineHeight=", "lineHeight=x")}) {
        TestEngine engine({.assets = {{"bad.fnt", fault}}});
        // The label is still created, but without a font it has no size.
        EXPECT_EQ(make<Label>("text", "bad.fnt")->contentSize(), Size());
        EXPECT_TRUE(files().missing().contains("bad.fnt"));
    }
}

}  // namespace
}  // namespace vemo
