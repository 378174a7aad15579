// SPDX-FileCopyrightText: 2026 Qelvaran developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's night sky as an SVG: its gradient, its violet glow low on the left and its dim
// stars, from the same sequence as desktop/window/artwork.cpp draws them.
const WIDTH = 600;
const HEIGHT = 450;

export function skySvg() {
  let state = 19002010;
  const next = () => {
    state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
    return state >>> 8;
  };
  const stars = [];
  for (let star = 0; star < 160; ++star) {
    const x = next() % WIDTH;
    const y = next() % HEIGHT;
    const light = 50 + (next() % 70);
    stars.push(`<rect x="${x}" y="${y}" width="1" height="1" fill="rgb(${light},${Math.trunc(light * 4 / 5)},${light})"/>`);
  }
  return `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ${WIDTH} ${HEIGHT}" preserveAspectRatio="xMidYMid slice">
<defs>
<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="rgb(0,0,0)"/><stop offset="0.45" stop-color="rgb(14,0,26)"/><stop offset="1" stop-color="rgb(40,6,62)"/></linearGradient>
<radialGradient id="glow" cx="150" cy="400" r="300" gradientUnits="userSpaceOnUse"><stop offset="0" stop-color="rgb(72,18,104)" stop-opacity="0.47"/><stop offset="1" stop-color="rgb(0,0,0)" stop-opacity="0"/></radialGradient>
</defs>
<rect width="${WIDTH}" height="${HEIGHT}" fill="url(#sky)"/>
<rect width="${WIDTH}" height="${HEIGHT}" fill="url(#glow)"/>
${stars.join('\n')}
</svg>
`;
}
