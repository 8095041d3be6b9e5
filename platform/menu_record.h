#pragma once
// Inside the platform layer only: what a menu handle holds.
#include <QMenu>

#include <memory>
#include <vector>

struct Window;

struct Menu {
  std::unique_ptr<QMenu> root;  // the top-level entries; drop-downs are its submenus
  std::vector<QMenu*> dropDowns;
  Window* owner = nullptr;
};
