/*
 * Moves a row of pictures sideways, either by a timer in OnFrame or by the pointer. Both end in
 * SlideTo, which sets a target that OnFrame then approaches; during a drag OnFrame does nothing.
 * totalImages must be at least 1.
 */
#include "shell/menu/ImageSliderController.h"

namespace korvo {

void ImageSliderController::OnStart() {
  PaintPaginator();
  onBeginDrag.Add(this, [this](const ui::PointerEvent&) {
    isDragging = true;
    containerStartPosition = imagesContainer->position;
  });
  onDrag.Add(this, [this](const ui::PointerEvent& event) {
    imagesContainer->position = containerStartPosition + Vec2(Dragged(event), 0);
  });
  onEndDrag.Add(this, &ImageSliderController::EndDrag);
}

void ImageSliderController::OnFrame() {
  if (isDragging) return;
  if (!isSliding) {
    if ((slideTimer += Time::Delta()) >= timeBetweenSlides) NextImage();
    return;
  }
  slideProgress += Time::Delta() / slideDuration;
  // Starts from the present position, so the move slows down: with a duration of 0.5 s, five
  // frames of 0.1 s leave 0.8, 0.48, 0.19, 0.04 and 0 of the way.
  imagesContainer->position = Lerp(imagesContainer->position, targetPosition, slideProgress);
  isSliding = slideProgress < 1;
  slideTimer = 0;
}

void ImageSliderController::SlideTo(int index) {
  currentIndex = index;
  targetPosition = {-imageWidth * index, 0};
  slideProgress = 0;
  isSliding = true;
  PaintPaginator();
}

void ImageSliderController::PaintPaginator() {
  for (int i = 0; i < std::ssize(paginatorBars); ++i)
    paginatorBars[i]->color = i == currentIndex ? activeColor : inactiveColor;
}

float ImageSliderController::Dragged(const ui::PointerEvent& event) const {
  const ui::Rect& frame = *Get<ui::Rect>();
  return frame.ToLocal(event.position).x - frame.ToLocal(event.pressPosition).x;
}

void ImageSliderController::EndDrag(const ui::PointerEvent& event) {
  isDragging = false;
  float dragged = Dragged(event);
  // At a width of 500 a drag must exceed 125: -130 goes from picture 1 to 2, while 100 slides back
  // to 1. Unlike NextImage, this does not wrap at the ends.
  int step = std::abs(dragged) <= 0.25f * imageWidth ? 0 : dragged < 0 ? 1 : -1;
  SlideTo(std::clamp(currentIndex + step, 0, totalImages - 1));
}

}  // namespace korvo
