// SPDX-License-Identifier: GPL-3.0-or-later
// The scroll bar beside the text, offscreen: a value set on the bar from
// outside moves the text, and the trough pages by the rows a page moves.
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTest>

#include <memory>

#include "desktop/reader_window.h"
#include "platform/resources.h"
#include "resources/builtin_resources.h"
#include "shell/navigation.h"
#include "shell/reader.h"
#include "shell/startup.h"
#include "tests/support/memory_settings_file.h"
#include "view/article_view.h"

namespace dovrel {

namespace {

class ScrollBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetResourceTable(BuiltInResources());
    app_ = BeginStartup(settings_.store, StartOn::kRememberedLesson);
    LoadStartupSettings(app_);
    window_ = std::make_unique<ReaderWindow>(app_);
    window_->resize(480, 360);  // a lesson runs to several pages
    window_->Create();
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    bar_ = window_->ScrollBar();
    ASSERT_NE(bar_, nullptr);
  }
  void TearDown() override {
    OnDestroy(app_, *window_);
    window_.reset();
  }
  const ArticleView& View() { return *app_.articleView; }

  InstalledMemoryFile settings_;
  AppState app_;
  std::unique_ptr<ReaderWindow> window_;
  QScrollBar* bar_ = nullptr;
};

// The bar's "Scroll here" sets the value, and announces no action.
TEST_F(ScrollBarTest, AValueSetOnTheBarMovesTheText) {
  ASSERT_GT(View().lastTopRow, 10);
  bar_->setValue(7);
  EXPECT_EQ(View().topRow, 7);
  EXPECT_EQ(bar_->value(), 7);
  bar_->setValue(bar_->maximum());
  EXPECT_EQ(View().topRow, View().lastTopRow);
  bar_->setValue(0);
  EXPECT_EQ(View().topRow, 0);
}

TEST_F(ScrollBarTest, TheTroughPagesByTheRowsAPageMoves) {
  int page = PageRows(View());
  EXPECT_GT(page, 1);
  EXPECT_EQ(bar_->pageStep(), page);
  bar_->triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(View().topRow, page);
  EXPECT_EQ(bar_->value(), page);
  EXPECT_EQ(bar_->pageStep(), PageRows(View()));

  window_->resize(480, 600);
  QTest::qWait(50);
  EXPECT_GT(PageRows(View()), page) << "a taller window paints more rows";
  EXPECT_EQ(bar_->pageStep(), PageRows(View()));
}

}  // namespace

}  // namespace dovrel
