// A mesh's vertex.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
#ifdef BATCHED
// Where the vertex was in its own part, before the batch gathered it.
layout(location = 4) in vec3 aLocal;
#endif
