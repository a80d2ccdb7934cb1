// A circular cut with a border: outside the circle nothing is drawn; the border ring shows u_borderColor.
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

uniform float u_aspectRatio;
uniform float u_borderWidth;
uniform vec4 u_borderColor;
uniform int u_algorithm;

void main() {
    vec4 texel = texture2D(u_texture, v_texCoord) * v_color;
    vec2 p = v_texCoord - vec2(0.5);
    p.x *= u_aspectRatio;
    float radius = 0.5 * min(u_aspectRatio, 1.0);
    float grow = u_gtime > 0.0 ? shape(progress(), u_algorithm) : 1.0;
    float r = length(p) / max(radius * grow, 0.0001);
    if (r > 1.0) discard;
    if (r > 1.0 - 2.0 * u_borderWidth) gl_FragColor = vec4(u_borderColor.rgb * u_borderColor.a, u_borderColor.a);
    else gl_FragColor = texel;
}
