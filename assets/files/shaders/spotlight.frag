// A spotlight on u_scenter: everything but a circle around it dims, the circle narrowing over the effect.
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
uniform vec2 u_scenter;
uniform int u_algorithm;

void main() {
    vec4 texel = texture2D(u_texture, v_texCoord) * v_color;
    vec2 p = v_texCoord - u_scenter;
    p.x *= u_aspectRatio;
    float radius = mix(1.0, 0.25, shape(progress(), u_algorithm));
    float light = 1.0 - smoothstep(radius * 0.8, radius, length(p));
    gl_FragColor = vec4(texel.rgb * mix(0.25, 1.0, light), texel.a);
}
