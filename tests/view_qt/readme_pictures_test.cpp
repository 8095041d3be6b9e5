// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace dovrel {

namespace {

// The README shows its pictures with the commands that make them; each of
// those commands, run again, must give the picture pixel for pixel.
struct PictureCommand {
  std::string line;     // as the README gives it, from "dovrel-tool"
  std::string picture;  // the PNG it writes, relative to the sources
};

std::vector<PictureCommand> ReadmePictureCommands() {
  std::ifstream readme(DOVREL_SOURCE_DIR "/README.md");
  std::vector<PictureCommand> commands;
  const std::string prefix = "    dovrel-tool render";  // render and render-index
  for (std::string line; std::getline(readme, line);) {
    if (line.rfind(prefix, 0) != 0) continue;
    size_t start = line.find("docs/");
    size_t end = line.find(".png", start);
    if (start == std::string::npos || end == std::string::npos) continue;
    commands.push_back({line.substr(4), line.substr(start, end + 4 - start)});
  }
  return commands;
}

int DifferingPixels(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return a.width() * a.height() + 1;
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
  return n;
}

TEST(ReadmePictures, EachCommandReproducesItsPicture) {
  std::vector<PictureCommand> commands = ReadmePictureCommands();
  ASSERT_GE(commands.size(), 2u);
  QTemporaryDir out;
  for (const PictureCommand& c : commands) {
    SCOPED_TRACE(c.line);
    std::string rendered = out.filePath("picture.png").toStdString();
    std::string line = c.line;
    line.replace(line.find(c.picture), c.picture.size(), rendered);
    std::string command = std::string(DOVREL_BUILD_DIR "/") + line + " >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    QImage expected(QString::fromStdString(std::string(DOVREL_SOURCE_DIR "/") + c.picture));
    QImage got(QString::fromStdString(rendered));
    ASSERT_FALSE(expected.isNull());
    ASSERT_FALSE(got.isNull());
    EXPECT_EQ(DifferingPixels(got.convertToFormat(QImage::Format_RGB32), expected.convertToFormat(QImage::Format_RGB32)),
              0);
  }
}

}  // namespace

}  // namespace dovrel
