/*
 * Checks the pictures that TResForm draws by reading their pixels back: sizes, clear and opaque
 * areas, colours, and the numbers under which items, objects, towns and weather find their
 * pictures. The tests work on one shared TResForm, reached through Res(), so the markers it keeps
 * per picture and colour carry over from one test to the next. Pictures are turned into QImage
 * before they are examined, as a QPixmap gives no access to single pixels. The last test judges no
 * looks: it paints everything onto one sheet and saves it for people to view.
 */
#include "resources/Resources.h"

#include "map/CylinderGeometry.h"

#include <QDir>
#include <QPainter>
#include <gtest/gtest.h>
#include <memory>

using namespace hq;

namespace {

// Drawing the lists takes a moment; every test shares one set.
const TResForm& Res() {
    // Built at the first call and not at program start, because a QPixmap can be made only once
    // the Qt GUI application object exists.
    static const std::unique_ptr<TResForm> res = std::make_unique<TResForm>();
    return *res;
}

// Half-clear pixels count too, since any alpha above 0 is enough.
int OpaquePixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += qAlpha(image.pixel(x, y)) > 0;
    return n;
}

// Only fully opaque pixels can match. The mask then removes alpha from both sides, so the caller's
// colour may carry any alpha.
bool HasColour(const QImage& image, QRgb rgb) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) == 255 &&
                (image.pixel(x, y) & RGB_MASK) == (rgb & RGB_MASK))
                return true;
    return false;
}

} // namespace

TEST(ResourcesTest, ListsHaveTheirSizesAndCounts) {
    struct Case {
        const char* name;
        const TPictureList& list;
        int width, height, count;
    };
    const TResForm& r = Res();
    const Case cases[] = {
        {"Terrains", r.Terrains, 49, 43, 12}, {"FoggedTerrains", r.FoggedTerrains, 49, 43, 12},
        {"Extras", r.Extras, 10, 10, 16},     {"BtnImages", r.BtnImages, 16, 16, 54},
        {"Arrows", r.Arrows, 16, 16, 18},     {"AvatarList", r.AvatarList, 50, 50, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.list.Width(), c.width);
        EXPECT_EQ(c.list.Height(), c.height);
        ASSERT_EQ(c.list.Count(), c.count);
        std::vector<QImage> images;
        // More than a tenth of the area has to be drawn. The division drops the rest, so a 16 by
        // 16 button has the limit 256 / 10 = 25 and passes from 26 pixels on.
        for (int i = 0; i < c.count; ++i) {
            images.push_back(c.list[i].toImage());
            EXPECT_EQ(images[i].size(), QSize(c.width, c.height)) << i;
            // A picture that draws nothing, or the same as another, is a slip in the tables.
            EXPECT_GT(OpaquePixels(images[i]), c.width * c.height / 10) << i;
            for (int j = 0; j < i; ++j)
                EXPECT_NE(images[i], images[j]) << i << " is " << j;
        }
        // An index just outside either end gives a null picture, so callers may pass such a number
        // without a check of their own.
        EXPECT_TRUE(c.list[-1].isNull());
        EXPECT_TRUE(c.list[c.count].isNull());
    }
    // Avatars are drawn without a mask.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(OpaquePixels(r.AvatarList[i].toImage()), 50 * 50) << i;
}

TEST(ResourcesTest, TerrainsFillTheMapHexAndNothingElse) {
    TCylinderGeometry geo;
    geo.SetHexSize(48);
    // Outline points are counted from the centre of the hex, while picture coordinates start at
    // the top left. Adding these two halves leads from one to the other.
    const int half = geo.Half(), halfHeight = geo.HalfHeight();
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        const QImage t = Res().Terrains[i].toImage();
        const QImage f = Res().FoggedTerrains[i].toImage();
        // The map writes its outline over these pixels; under it nothing may show through.
        for (TMapPoint o : geo.OutlinePixels())
            EXPECT_EQ(qAlpha(t.pixel(o.X + half, o.Y + halfHeight)), 255) << o.X << "," << o.Y;
        EXPECT_EQ(qAlpha(t.pixel(half, halfHeight)), 255);
        // The first four points are the extreme corners of a 49 by 43 picture, whose last column
        // is 48 and last row 42. The other two lie further in, beyond the slanted sides.
        for (const QPoint corner : {QPoint(0, 0), QPoint(48, 0), QPoint(0, 42), QPoint(48, 42),
                                    QPoint(5, 3), QPoint(44, 40)})
            EXPECT_EQ(qAlpha(t.pixel(corner)), 0) << corner.x() << "," << corner.y();
        // Fogged: the same hex at half brightness.
        for (const QPoint at : {QPoint(half, halfHeight), QPoint(10, 21), QPoint(30, 8)}) {
            // Alpha must stay as it is, and just the colours are halved. The tolerance of 1 allows
            // for rounding: a red of 201 gives 201 / 2 = 100, and 99 to 101 pass.
            const QColor a = t.pixelColor(at), b = f.pixelColor(at);
            EXPECT_EQ(b.alpha(), a.alpha());
            EXPECT_NEAR(b.red(), a.red() / 2, 1);
            EXPECT_NEAR(b.green(), a.green() / 2, 1);
            EXPECT_NEAR(b.blue(), a.blue() / 2, 1);
        }
        EXPECT_EQ(qAlpha(f.pixel(0, 0)), 0);
    }
}

TEST(ResourcesTest, RecolourReplacesPureGreenOnly) {
    const QRgb green = qRgb(0, 255, 0), nearGreen = qRgb(0, 254, 0), ink = qRgb(20, 24, 32);
    // This colour marks the background: the pixels that have it, (0,1) and (1,1), must come out
    // clear, whatever new colour is asked for.
    const QRgb back = qRgb(255, 0, 255); // the bottom-left pixel's colour
    QImage source(3, 2, QImage::Format_ARGB32);
    source.setPixel(0, 0, green);
    source.setPixel(1, 0, nearGreen);
    source.setPixel(2, 0, ink);
    source.setPixel(0, 1, back);
    source.setPixel(1, 1, back);
    source.setPixel(2, 1, qRgba(0, 255, 0, 0)); // clear already: stays clear

    // White is the special case: it comes out as 250, 250, 250, while the other two colours are
    // taken over exactly.
    struct Case {
        QColor colour;
        QRgb expected;
    };
    for (const Case c :
         {Case{QColor(200, 30, 40), qRgb(200, 30, 40)},
          Case{QColor(255, 255, 255), qRgb(250, 250, 250)}, Case{QColor(0, 0, 0), qRgb(0, 0, 0)}}) {
        SCOPED_TRACE(c.colour.name().toStdString());
        // The conversion fixes the pixel format, so the checks do not depend on the one Recolour
        // returns.
        const QImage out =
            TResForm::Recolour(source, c.colour).convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(out.pixel(0, 0), c.expected);
        // A green of 254 is one step away from the key colour and must survive, so the match has
        // to be exact.
        EXPECT_EQ(out.pixel(1, 0), nearGreen);
        EXPECT_EQ(out.pixel(2, 0), ink);
        EXPECT_EQ(qAlpha(out.pixel(0, 1)), 0);
        EXPECT_EQ(qAlpha(out.pixel(1, 1)), 0);
        EXPECT_EQ(qAlpha(out.pixel(2, 1)), 0);
    }
}

TEST(ResourcesTest, FactionMarkersTakeTheFactionColour) {
    const TResForm& r = Res();
    const TPictureList& extras = r.Extras;
    for (int i = 0; i < 5; ++i) // the source pictures carry the key colour
        EXPECT_TRUE(HasColour(extras[i].toImage(), qRgb(0, 255, 0))) << i;
    // Colours are stored with red in the low byte.
    EXPECT_EQ(IntToColor(0x0000ff), QColor(255, 0, 0));
    // With red lowest, 0x123456 splits into red 0x56, green 0x34 and blue 0x12. The next line goes
    // the opposite way and must give the same number back.
    EXPECT_EQ(IntToColor(0x123456), QColor(0x56, 0x34, 0x12));
    EXPECT_EQ(ColorToInt(QColor(0x56, 0x34, 0x12)), 0x123456);

    for (const int colour : {0x0000ff, 0xffffff, 0x80ff00}) {
        SCOPED_TRACE(colour);
        // White is expected as 250, 250, 250, as in Recolour. By the same byte order 0x80ff00 is
        // red 0, green 255, blue 128.
        const QRgb expected = colour == 0xffffff ? qRgb(250, 250, 250) : IntToColor(colour).rgb();
        // The flag and the four object types make five markers, the same five source pictures that
        // were checked for the key colour above.
        std::vector<QImage> markers = {r.FactionMarker(colour).toImage()};
        for (int type = 0; type < 4; ++type)
            markers.push_back(r.FactionObjectMarker(type, colour).toImage());
        for (size_t i = 0; i < markers.size(); ++i) {
            EXPECT_EQ(markers[i].size(), QSize(10, 10));
            EXPECT_TRUE(HasColour(markers[i], expected)) << i;
            if (colour != 0x80ff00) { // that one is no pure green either
                EXPECT_FALSE(HasColour(markers[i], qRgb(0, 255, 0))) << i;
            }
        }
    }
}

TEST(ResourcesTest, MarkersAreMadeOncePerIndexAndColour) {
    const TResForm& r = Res();
    const QPixmap& a = r.FactionMarker(0x0000ff);
    const QPixmap& b = r.MarkerPicture(TResForm::TExtra::Flag, QColor(255, 0, 0));
    // Equal addresses show that both ways of asking end at one stored picture: 0x0000ff is pure
    // red, the same colour as the QColor.
    EXPECT_EQ(&a, &b);
    // Object types start behind the flag, so type 2 is extra number 3.
    EXPECT_EQ(&r.FactionObjectMarker(2, 0x0000ff),
              &r.MarkerPicture(static_cast<TResForm::TExtra>(3), QColor(255, 0, 0)));
    EXPECT_NE(&r.FactionMarker(0x00ff00), &a);
    EXPECT_NE(&r.FactionObjectMarker(0, 0x0000ff), &a);
    // The first reference is used again after further markers were made. The store must therefore
    // not move its pictures when it grows.
    EXPECT_NE(r.FactionMarker(0x00ff00).toImage(), a.toImage());
}

TEST(ResourcesTest, NumberedThingsFindThePicturesOfTheirRuns) {
    // Each run's first and last member: a slip in a run's start shows at both ends.
    const std::pair<int, int> cases[] = {
        {static_cast<int>(ItemTypePicture(ItemType::Unknown)), 0},
        {static_cast<int>(ItemTypePicture(ItemType::Goods)), 8},
        {static_cast<int>(ObjectTypePicture(0)), 9},
        {static_cast<int>(ObjectTypePicture(3)), 12},
        {static_cast<int>(MessagePicture(0)), 15},
        {static_cast<int>(MessagePicture(1)), static_cast<int>(TResForm::TButton::Warning)},
        {static_cast<int>(ObjectMarkerPicture(0)), 1},
        {static_cast<int>(ObjectMarkerPicture(3)), 4},
        {static_cast<int>(TownPicture(1)), static_cast<int>(TResForm::TExtra::Village)},
        {static_cast<int>(TownPicture(3)), 8},
        {static_cast<int>(WeatherPicture(0)), 9},
        {static_cast<int>(WeatherPicture(3)), 12},
    };
    // The pictures are plain numbers here, as buttons and extras are separate enum types. Towns
    // count from 1, while objects, messages and weather count from 0.
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cases[i].first, cases[i].second) << i;
}

TEST(ResourcesTest, ContactSheet) {
    const TResForm& r = Res();
    QImage sheet(560, 430, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(0xec, 0xef, 0xf3));
    QPainter p(&sheet);
    QFont font = p.font();
    // A size in pixels, not points, keeps the labels the same whatever the resolution of the
    // screen.
    font.setPixelSize(9);
    p.setFont(font);
    // The y given here is the text's baseline, so the letters stand above it. This is why callers
    // add 8 or more to the top of a row.
    const auto label = [&](int x, int y, const QString& text) {
        p.setPen(QColor(0x47, 0x55, 0x69));
        p.drawText(x, y, text);
    };

    // Terrains as the map shows them: on black, plain and fogged.
    p.fillRect(0, 0, 560, 108, Qt::black);
    // Pictures 49 wide are set 45 apart, so neighbours overlap by 4 columns. The last one starts
    // at 8 + 11 * 45 = 503 and ends at 552, inside the sheet's 560.
    for (int i = 0; i < 12; ++i) {
        r.Terrains.Draw(p, 8 + i * 45, 4, i);
        r.FoggedTerrains.Draw(p, 8 + i * 45, 54, i);
    }
    // Extras on a terrain and on light grey, then markers in five colours.
    const TPictureList& extras = r.Extras;
    int y = 120;
    label(8, y + 8, "Extras");
    for (int i = 0; i < 16; ++i) {
        // A piece from the inside of the hex, drawn at its own size, gives a plain terrain
        // background without the clear corners.
        p.drawPixmap(QRect(60 + i * 30, y - 4, 28, 24), r.Terrains[1], QRect(10, 9, 28, 24));
        extras.Draw(p, 69 + i * 30, y + 3, i);
        extras.Draw(p, 69 + i * 30, y + 24, i);
        label(66 + i * 30, y + 44, QString::number(i));
    }
    y = 178;
    label(8, y + 8, "Markers");
    const int colours[] = {0x0000ff, 0xff8000, 0xffffff, 0x000000, 0x00c0ff};
    for (int c = 0; c < 5; ++c)
        for (int i = 0; i < 5; ++i) {
            p.drawPixmap(QRect(60 + (c * 5 + i) * 18, y - 2, 16, 16), r.Terrains[2],
                         QRect(16, 12, 16, 16));
            p.drawPixmap(63 + (c * 5 + i) * 18, y + 1,
                         r.MarkerPicture(static_cast<TResForm::TExtra>(i), IntToColor(colours[c])));
        }
    // Buttons in rows of 18.
    y = 208;
    const TPictureList& buttons = r.BtnImages;
    for (int i = 0; i < 54; ++i) {
        // Button 20 falls in row 1, column 2, and so is drawn at x = 10 + 2 * 30 = 70 and y = 208
        // + 36 = 244.
        const int col = i % 18, row = i / 18;
        buttons.Draw(p, 10 + col * 30, y + row * 36, i);
        label(10 + col * 30, y + row * 36 + 28, QString::number(i));
    }
    // Arrows around a hex, and the avatars.
    y = 330;
    // Top-left corners of the 16 by 16 arrows, measured from the hex centre and going clockwise
    // from the top. The first, (-8, -29), puts the arrow's middle at (0, -21), on the upper edge.
    const QPoint offsets[] = {{-8, -29}, {12, -18}, {12, 3}, {-8, 14}, {-27, 3}, {-27, -18}};
    for (int style = 0; style < 3; ++style) {
        const int cx = 40 + style * 70, cy = y + 40;
        // Half the picture's size is taken off, so that the 49 by 43 hex has its centre at (cx,
        // cy), the point the arrow offsets count from.
        r.Terrains.Draw(p, cx - 24, cy - 21, style == 2 ? 8 : 1);
        for (int d = 0; d < 6; ++d)
            r.Arrows.Draw(p, cx + offsets[d].x(), cy + offsets[d].y(), style * 6 + d);
    }
    for (int i = 0; i < 3; ++i)
        r.AvatarList.Draw(p, 250 + i * 60, y + 15, i);
    // Painting has to be finished before the image is saved.
    p.end();

    // The macro must be a string literal set when the tests are built, since QStringLiteral does
    // not accept a variable.
    const QString dir = QStringLiteral(HQ_SCREENSHOT_DIR);
    // mkpath also makes missing parent directories and succeeds when the directory is already
    // there, so repeated runs just overwrite the sheet.
    ASSERT_TRUE(QDir().mkpath(dir));
    ASSERT_TRUE(sheet.save(dir + "/pictures.png"));
}
