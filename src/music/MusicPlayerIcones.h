// The music screen's transport icons, drawn from a few shapes in the unit square.
#pragma once

#include <functional>

#include "platform/render/Texture.h"

namespace korvo::MusicPlayerIcones {

/// Whether a point lies inside.
using Forma = std::function<bool(Vec2)>;

Forma Retangulo(float x0, float y0, float x1, float y1);
/// With round ends.
Forma Linha(Vec2 a, Vec2 b, float espessura);
/// Angles in degrees.
Forma Arco(Vec2 c, float rIn, float rOut, float de, float ate);
Forma Poligono(std::vector<Vec2> v);
/// White, with the shapes' coverage as its alpha.
Picture Desenhar(int tam, const std::vector<Forma>& formas);

/// "Play", "Pause", "Proxima", "Anterior", "Volume" or "Aleatorio"; any other name gives a plain square.
Picture Textura(const std::string& nome);
SpritePtr Criar(const std::string& nome);

}  // namespace korvo::MusicPlayerIcones
