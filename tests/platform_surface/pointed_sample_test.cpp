// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <vector>

#include "platform/image_surface_qt.h"
#include "tests/platform_surface/surface_fixture.h"

namespace dovrel {

namespace {

// One word per entry in stored (display) order: a point comes before the
// letter it belongs to, as the display conversion emits it.
struct Cluster {
  char16_t letter;
  char16_t point;  // 0: none
};

// "בְּרֵאשִׁית בָּרָא" and a few more pointed forms, right to left on screen.
const std::vector<Cluster> kLine = {
    {0x05D0, 0}, {0x05E8, 0x05B8}, {0xFB31, 0x05B8}, {0x0020, 0},      {0x05EA, 0},
    {0x05D9, 0}, {0xFB2A, 0x05B4},      {0x05D0, 0},      {0x05E8, 0x05B5}, {0xFB31, 0x05B0},
    {0x0020, 0},      {0xFB4B, 0},      {0x05DC, 0x05B7}, {0xFB3A, 0x05B8}, {0x05E2, 0x05B2},
    {0x05D1, 0x05BB}, {0x05E1, 0x05B6},
};

// Each letter centred in a cell of its own width, its point in the same cell:
// the way the article view draws pointed text.
void DrawPointedLine(Surface* surface, const Font& font, int top) {
  int x = 4;
  for (const Cluster& cluster : kLine) {
    int width = WidthOf(font, std::u16string(1, cluster.letter));
    PixelRect cell{x, top, x + width, top + font.Metrics().height};
    DrawTextCentred(surface, font, kBlack, cell, &cluster.letter, 1);
    if (cluster.point) DrawTextCentred(surface, font, kBlack, cell, &cluster.point, 1);
    x += width;
  }
}

}  // namespace

TEST(PointedSample, RendersLettersAndPointsInSeveralFamiliesToPng) {
  const QStringList families = {"Frank Ruehl CLM", "David CLM", "Ezra SIL", "DejaVu Sans", "Stam Ashkenaz CLM",
                                "Ellinia CLM"};
  const int rowHeight = 44;
  SurfacePtr surface = MakeSurface(360, rowHeight * families.size() + 8, 2.0);
  int top = 4;
  for (const QString& family : families) {
    FontPtr font = MakeFont(-24, family);
    DrawPointedLine(surface.get(), *font, top);
    top += rowHeight;
  }
  EXPECT_GT(InkCount(ImageOfSurface(surface.get())), 2000);

  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QString path = dir.filePath("pointed_sample.png");
  ASSERT_TRUE(SaveSurfacePng(surface.get(), path.toLocal8Bit().constData()));
  QImage saved(path);
  EXPECT_EQ(saved.size(), ImageOfSurface(surface.get()).size());
  if (const char* build = std::getenv("DOVREL_BUILD_DIR")) {
    QString kept = QDir(build).filePath("pointed_sample.png");
    QFile::remove(kept);
    EXPECT_TRUE(QFile::copy(path, kept));
  }
}

}  // namespace dovrel
