// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/interface_theme.h"

#include <QApplication>
#include <QPalette>

namespace dovrel {

namespace {

// Builds the application's palette from a theme's interface colours, or puts back the one the
// desktop supplied. The desktop's palette is captured once and serves both as the day palette and
// as the measure of whether the desktop is dark.
QColor ToQColor(Colour c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

// The palette the desktop gave, kept before the first theme replaces it.
const QPalette& DesktopPalette() {
  // Captured on the first call, so that call has to come before any setPalette; later calls return
  // the same copy.
  static const QPalette palette = QApplication::palette();
  return palette;
}

QPalette PaletteOf(const InterfaceColours& c) {
  QPalette p;
  const struct {
    QPalette::ColorRole role;
    Colour colour;
  } roles[] = {
      {QPalette::Window, c.window},          {QPalette::WindowText, c.windowText},
      {QPalette::Base, c.base},              {QPalette::Text, c.text},
      {QPalette::AlternateBase, c.alternateBase}, {QPalette::Button, c.button},
      {QPalette::ButtonText, c.buttonText},  {QPalette::Highlight, c.highlight},
      {QPalette::HighlightedText, c.highlightedText}, {QPalette::ToolTipBase, c.toolTipBase},
      {QPalette::ToolTipText, c.toolTipText}, {QPalette::Link, c.link},
      {QPalette::LinkVisited, c.link},       {QPalette::PlaceholderText, c.placeholderText},
      {QPalette::BrightText, c.highlightedText}, {QPalette::Light, c.light},
      {QPalette::Midlight, c.light},         {QPalette::Mid, c.mid},
      {QPalette::Dark, c.dark},              {QPalette::Shadow, c.dark},
  };
  for (const auto& r : roles) p.setColor(r.role, ToQColor(r.colour));
  // The loop above sets each role for all colour groups, the disabled one included, so the
  // disabled text colours must be set after it.
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    p.setColor(QPalette::Disabled, role, ToQColor(c.disabledText));
  return p;
}

}  // namespace

// Lightness runs from 0 to 255, and 128 splits it in the middle.
bool DesktopIsDark() { return DesktopPalette().color(QPalette::Window).lightness() < 128; }

void ApplyInterfaceTheme(ColourTheme theme) {
  // Fetched even when a theme's colours will be used, so that the desktop's palette is saved
  // before setPalette replaces it.
  const QPalette& desktop = DesktopPalette();
  const InterfaceColours* colours = InterfaceColoursOf(theme);
  QApplication::setPalette(colours ? PaletteOf(*colours) : desktop);
}

}  // namespace dovrel
