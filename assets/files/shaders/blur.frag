// A directional blur of up to 63 texels each side with Gaussian weights, its strength easing in over the effect.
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

uniform int u_radius;
uniform vec2 u_pixelSize;
uniform vec2 u_direction;
uniform float u_weights[64];
uniform int u_algorithm;

void main() {
    float reach = shape(progress(), u_algorithm) * float(u_radius);
    vec4 sum = texture2D(u_texture, v_texCoord) * u_weights[0];
    for (int i = 1; i < 64; ++i) {
        vec2 offset = u_direction * u_pixelSize * (float(i) / 63.0) * reach;
        sum += (texture2D(u_texture, v_texCoord + offset) + texture2D(u_texture, v_texCoord - offset)) * u_weights[i];
    }
    gl_FragColor = sum * v_color;
}
