// A pie chart: the share u_percent of the turn, from twelve o'clock clockwise, in the win colour, the rest in the total colour, both inside the sprite's circle.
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

uniform float u_percent;
uniform vec4 u_totalColor;
uniform vec4 u_winColor;

void main() {
    vec4 texel = texture2D(u_texture, v_texCoord) * v_color;
    vec2 p = v_texCoord - vec2(0.5);
    if (length(p) > 0.5) discard;
    float angle = atan(p.x, -p.y);  // 0 at the top, growing clockwise (texture y runs down)
    float turn = fract(angle / 6.2831853 + 1.0);
    float shown = u_percent / 100.0 * progress();
    vec4 tint = turn <= shown ? u_winColor : u_totalColor;
    gl_FragColor = vec4(tint.rgb * tint.a, tint.a) * texel.a;
}
