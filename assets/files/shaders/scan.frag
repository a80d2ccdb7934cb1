// A scan line that crosses the picture (u_direction: 0 right, 1 left, 2 up, 3 down), once or back and forth (u_repeats).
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

uniform int u_direction;
uniform int u_repeats;
uniform int u_algorithm;

void main() {
    vec4 texel = texture2D(u_texture, v_texCoord) * v_color;
    float t = shape(progress(), u_algorithm);
    if (u_repeats == 1) t = 1.0 - abs(2.0 * t - 1.0);
    float along = v_texCoord.x;
    if (u_direction == 1) along = 1.0 - v_texCoord.x;
    if (u_direction == 2) along = 1.0 - v_texCoord.y;
    if (u_direction == 3) along = v_texCoord.y;
    float line = 1.0 - smoothstep(0.0, 0.06, abs(along - t));
    gl_FragColor = vec4(texel.rgb + vec3(line) * texel.a, texel.a);
}
