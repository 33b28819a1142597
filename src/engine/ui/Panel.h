#pragma once

#include "engine/core/AlphaTarget.h"
#include "engine/ui/UIComponent.h"

namespace engine {

// Orders everything under it: widgets of a panel with a higher depth draw on top of, and take
// taps before, those of a lower one (a card has its own panel, 100 + i on a column). Within a
// panel, widget depth and then tree order decide. A modal panel, while active, takes every
// press meant for anything outside its own tree at or below its depth: an open dialog blocks the
// table behind it.
class Panel : public UIComponent, public AlphaTarget {
 public:
  Panel() : UIComponent(Kind::Panel) {}

  int depth() const { return depth_; }
  void SetDepth(int depth);
  bool modal() const { return modal_; }
  void SetModal(bool modal);

  // Multiplies into every widget under the panel.
  float alpha() const override { return alpha_; }
  void SetAlpha(float alpha) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  int depth_ = 0;
  bool modal_ = false;
  float alpha_ = 1;
};

}  // namespace engine
