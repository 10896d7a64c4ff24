// A corner of the one triangle that covers the picture, whose edges are at -1 and 1.
vec2 ScreenCorner() { return vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0); }
