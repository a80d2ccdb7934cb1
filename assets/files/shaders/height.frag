// A height-map distortion: the map's red channel pushes the picture sideways, fading out over the effect.
precision mediump float;

uniform sampler2D u_texture;
uniform float u_time;   // engine clock at which the effect ends
uniform float u_gtime;  // length of the effect in seconds
uniform float u_clock;  // engine clock now

varying vec4 v_color;
varying vec2 v_texCoord;

// 0 when the effect starts, 1 when it has run its time.
float progress() { return clamp(1.0 - (u_time - u_clock) / max(u_gtime, 0.001), 0.0, 1.0); }

// The easing curves that u_algorithm picks.
float shape(float t, int algorithm) {
    if (algorithm == 1) return t * t;
    if (algorithm == 2) return 1.0 - (1.0 - t) * (1.0 - t);
    if (algorithm == 3) return t * t * (3.0 - 2.0 * t);
    return t;
}

uniform sampler2D u_map;

void main() {
    float h = texture2D(u_map, v_texCoord).r;
    float strength = 0.05 * (1.0 - progress());
    vec2 uv = v_texCoord + vec2(h - 0.5, 0.5 - h) * strength;
    gl_FragColor = texture2D(u_texture, clamp(uv, 0.0, 1.0)) * v_color;
}
