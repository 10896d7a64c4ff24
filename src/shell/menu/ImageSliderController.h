// A strip of pictures that moves on by itself and can be dragged.
#pragma once

#include "platform/ui/Image.h"
#include "platform/ui/Pointer.h"

namespace korvo {

class ImageSliderController : public ui::PointerArea {
 public:
  Ref<ui::Rect> imagesContainer;
  int totalImages = 1;
  float imageWidth = 500;
  float slideDuration = 0.5f, timeBetweenSlides = 2;  ///< s
  std::vector<Ref<ui::Image>> paginatorBars;
  Color activeColor = Color::Bytes(255, 235, 4), inactiveColor = kWhite;

  void NextImage() { SlideTo((currentIndex + 1) % totalImages); }

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  void SlideTo(int index);
  void PaintPaginator();
  /// How far the pointer has gone sideways since it was pressed, in the strip's units.
  float Dragged(const ui::PointerEvent& event) const;
  void EndDrag(const ui::PointerEvent& event);

  int currentIndex = 0;
  Vec2 targetPosition, containerStartPosition;
  float slideTimer = 0, slideProgress = 0;
  bool isSliding = false, isDragging = false;
};

}  // namespace korvo
