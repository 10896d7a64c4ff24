/*
 * Builds the transport icons as white pictures whose alpha marks the shape. The shape builders
 * return predicates over points, in fractions of the picture's side, and Desenhar samples them to
 * get each pixel's coverage. Textura looks up an icon's shapes by name and has them drawn, and
 * Criar turns the result into a sprite.
 */
#include "music/MusicPlayerIcones.h"

#include <map>

#include "platform/core/Log.h"
#include "shell/zones/WorldContour.h"

namespace korvo::MusicPlayerIcones {

Forma Retangulo(float x0, float y0, float x1, float y1) {
  return [=](Vec2 p) { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; };
}

Forma Linha(Vec2 a, Vec2 b, float espessura) {
  return [=](Vec2 p) { return WorldContour::DistancePointToSegment(p, a, b) <= espessura / 2; };
}

Forma Arco(Vec2 c, float rIn, float rOut, float de, float ate) {
  return [=](Vec2 p) {
    if (float radius = Distance(p, c); radius < rIn || radius > rOut) return false;
    float angle = std::atan2(p.y - c.y, p.x - c.x) * kRadToDeg;
    // atan2 gives -180 to 180, so the angle is first moved into the range that `de` implies. For
    // -45 to 45, a point at 170 becomes -190 and stays outside. For a `de` of 0 or more, -90
    // becomes 270, so arcs may run past 180.
    if (de < 0 && angle > de + 180) angle -= 360;
    if (de >= 0 && angle < 0) angle += 360;
    return angle >= de && angle <= ate;
  };
}

Forma Poligono(std::vector<Vec2> v) {
  return [v = std::move(v)](Vec2 p) { return WorldContour::IsInside(p, v); };
}

Picture Desenhar(int tam, const std::vector<Forma>& formas) {
  Picture picture(tam, tam, kWhite);
  for (int y = 0; y < tam; ++y) {
    for (int x = 0; x < tam; ++x) {
      int covered = 0;
      // Sixteen points on a 4x4 grid smooth the edges. Overlapping shapes count a point once, and
      // 8 points covered give an alpha of 8 * 255 / 16 = 127.
      for (int sample = 0; sample < 16; ++sample) {
        Vec2 point = (Vec2(x, y) + (Vec2(sample % 4, sample / 4) + 0.5f) / 4.f) / static_cast<float>(tam);
        covered += std::ranges::any_of(formas, [point](const Forma& forma) { return forma(point); });
      }
      picture.At(x, y).a = static_cast<uint8_t>(covered * 255 / 16);
    }
  }
  return picture;
}

Picture Textura(const std::string& nome) {
  static const std::map<std::string, std::vector<Forma>> kIcons = {
      {"Play", {Poligono({{0.30f, 0.18f}, {0.30f, 0.82f}, {0.82f, 0.50f}})}},
      {"Pause", {Retangulo(0.26f, 0.20f, 0.42f, 0.80f), Retangulo(0.58f, 0.20f, 0.74f, 0.80f)}},
      {"Proxima",
       {Poligono({{0.20f, 0.22f}, {0.20f, 0.78f}, {0.64f, 0.50f}}), Retangulo(0.66f, 0.22f, 0.79f, 0.78f)}},
      {"Anterior",
       {Poligono({{0.80f, 0.22f}, {0.80f, 0.78f}, {0.36f, 0.50f}}), Retangulo(0.21f, 0.22f, 0.34f, 0.78f)}},
      {"Volume",
       {Poligono(
            {{0.10f, 0.38f}, {0.10f, 0.62f}, {0.27f, 0.62f}, {0.48f, 0.82f}, {0.48f, 0.18f}, {0.27f, 0.38f}}),
        Arco({0.48f, 0.50f}, 0.13f, 0.20f, -45, 45), Arco({0.48f, 0.50f}, 0.27f, 0.34f, -50, 50)}},
      {"Aleatorio",
       {Linha({0.14f, 0.28f}, {0.62f, 0.72f}, 0.09f), Linha({0.14f, 0.72f}, {0.62f, 0.28f}, 0.09f),
        Poligono({{0.60f, 0.86f}, {0.60f, 0.58f}, {0.88f, 0.72f}}),
        Poligono({{0.60f, 0.42f}, {0.60f, 0.14f}, {0.88f, 0.28f}})}}};
  if (auto icon = kIcons.find(nome); icon != kIcons.end()) return Desenhar(128, icon->second);
  Log::Warning("[MusicPlayer] Ícone desconhecido: {}", nome);
  return Desenhar(8, {Retangulo(0, 0, 1, 1)});
}

SpritePtr Criar(const std::string& nome) {
  return MakeSprite(Texture::From(Textura(nome), {.repeat = false, .mipmaps = false}), "MusicPlayer_" + nome);
}

}  // namespace korvo::MusicPlayerIcones
