#include "engine/render/Fonts.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "support/TemporaryFolder.h"

namespace gf {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// A font configuration of its own, that looks only in one folder. Fontconfig reads it whenever fonts are looked up.
class FontsTest : public ::testing::Test {
protected:
    FontsTest() {
        fs::create_directory(FontFolder());
        std::ofstream(mFolder.Path() + "/fonts.conf")
            << "<?xml version=\"1.0\"?>\n<fontconfig><dir>" << FontFolder() << "</dir><cachedir>" << mFolder.Path()
            << "/cache</cachedir></fontconfig>\n";
        setenv("FONTCONFIG_FILE", (mFolder.Path() + "/fonts.conf").c_str(), 1);
    }
    ~FontsTest() override { unsetenv("FONTCONFIG_FILE"); }

    std::string FontFolder() const { return mFolder.Path() + "/fonts"; }

private:
    const TemporaryFolder mFolder;
};

// Before the fonts open: once open, they stay so.
TEST_F(FontsTest, EachMissingFontIsNamedWithItsPackage) {
    EXPECT_THAT([] { Fonts::Open(); }, ThrowsMessage<std::runtime_error>(
                                           AllOf(HasSubstr("WenQuanYi Micro Hei (in the package fonts-wqy-microhei)"),
                                                 HasSubstr("Smiley Sans (in the package fonts-smiley-sans)"))));
}

TEST_F(FontsTest, AreFoundWhereverTheFontConfigurationLooks) {
    // Both as the system's packages install them, but under names and in a folder of their own.
    const std::string body = FontFolder() + "/body.ttc", title = FontFolder() + "/title.ttf";
    fs::copy_file("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", body);
    fs::copy_file("/usr/share/fonts/truetype/smiley-sans/SmileySans-Oblique.ttf", title);
    Fonts::Open();
    EXPECT_TRUE(Fonts::HasGlyph(U'金'));
}

}  // namespace
}  // namespace gf
