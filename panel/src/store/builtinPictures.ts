// Drawn pictures of the maker's own apps in use: windows of bars and blocks on a coloured ground, at data addresses.
import { madeOnFirstLook } from "../lib/madeOnce.ts";

type Shape = string;

const box = (x: number, y: number, w: number, h: number, fill: string, r = 6, opacity = 1): Shape =>
  `<rect x="${x}" y="${y}" width="${w}" height="${h}" rx="${r}" fill="${fill}"${opacity < 1 ? ` opacity="${opacity}"` : ""}/>`;

const dot = (x: number, y: number, r: number, fill: string): Shape =>
  `<circle cx="${x}" cy="${y}" r="${r}" fill="${fill}"/>`;

/** Lines of text, as grey bars that grow shorter down the block. */
function lines(x: number, y: number, width: number, count: number, fill = "#d9d9e0", gap = 22): Shape {
  return Array.from({ length: count }, (_, at) =>
    box(x, y + at * gap, Math.round(width * (at % 3 === 2 ? 0.62 : 1 - (at % 3) * 0.12)), 9, fill, 4.5),
  ).join("");
}

/** A light window with its title bar, standing on a ground that shades from one colour to another. */
function picture(height: number, ground: [string, string], inside: (top: number) => Shape): string {
  const top = 84;
  const svg =
    `<svg xmlns="http://www.w3.org/2000/svg" width="960" height="${height}" viewBox="0 0 960 ${height}">` +
    `<linearGradient id="g" x2="1" y2="1"><stop stop-color="${ground[0]}"/><stop offset="1" stop-color="${ground[1]}"/></linearGradient>` +
    `<rect width="960" height="${height}" fill="url(#g)"/>` +
    box(48, 40, 864, height - 40, "#ffffff", 18) +
    box(48, 40, 864, 44, "#f3f3f6", 18) +
    box(48, 66, 864, 18, "#f3f3f6", 0) +
    dot(76, 62, 6, "#ff6b5f") +
    dot(96, 62, 6, "#ffbd3c") +
    dot(116, 62, 6, "#2bc840") +
    inside(top) +
    `</svg>`;
  return `data:image/svg+xml,${encodeURIComponent(svg)}`;
}

/** A side bar of a workspace: its name, then its places, one of them chosen. */
function sidebar(top: number, height: number, accent: string, count = 6): Shape {
  const items = Array.from(
    { length: count },
    (_, at) =>
      (at === 1 ? box(60, top + 64 + at * 34, 168, 28, accent, 8, 0.14) : "") +
      box(72, top + 73 + at * 34, 14, 10, accent, 3, 0.6) +
      box(96, top + 73 + at * 34, 96 - (at % 3) * 16, 10, "#c9c9d3", 5),
  ).join("");
  return (
    box(48, top, 192, height - top, "#f7f7fa", 0) +
    box(64, top + 22, 22, 22, accent, 6) +
    box(96, top + 28, 90, 11, "#3a3a44", 5) +
    items
  );
}

/** A card of a board or a list: a title bar, a line and a small avatar. */
function card(x: number, y: number, w: number, accent: string, tall = false): Shape {
  const h = tall ? 104 : 78;
  return (
    box(x, y, w, h, "#ffffff", 10) +
    `<rect x="${x + 0.5}" y="${y + 0.5}" width="${w - 1}" height="${h - 1}" rx="10" fill="none" stroke="#e4e4ea"/>` +
    box(x + 14, y + 16, w * 0.7, 10, "#3a3a44", 5) +
    box(x + 14, y + 36, w * 0.5, 8, "#c9c9d3", 4) +
    (tall ? box(x + 14, y + 54, w * 0.6, 8, "#c9c9d3", 4) : "") +
    box(x + 14, y + h - 24, 38, 12, accent, 6, 0.25) +
    dot(x + w - 22, y + h - 18, 9, accent)
  );
}

const violet = "#6a5cf0";
const teal = "#0f9d8f";
const amber = "#ea6a2c";
const violetGround: [string, string] = ["#8578ff", "#4c38c9"];
const tealGround: [string, string] = ["#3fd3bd", "#0a7c78"];
const amberGround: [string, string] = ["#ffb25e", "#e2562a"];

function board(height: number, ground: [string, string]) {
  return picture(height, ground, (top) => {
    const columns = [0, 1, 2].map((column) => {
      const x = 264 + column * 212;
      const cards = [0, 1, 2].slice(0, 3 - (column === 2 ? 1 : 0));
      return (
        box(x, top + 24, 120, 11, "#3a3a44", 5) +
        box(x + 130, top + 22, 26, 15, violet, 7, 0.18) +
        cards.map((at) => card(x, top + 52 + at * 118, 196, violet, at === 0)).join("")
      );
    });
    return sidebar(top, height, violet) + columns.join("");
  });
}

const pellaryDocs = () =>
  picture(640, violetGround, (top) => {
    return (
      sidebar(top, 640, violet, 7) +
      box(296, top + 40, 340, 20, "#26262e", 8) +
      box(296, top + 72, 180, 10, "#a5a5b2", 5) +
      lines(296, top + 112, 560, 6) +
      box(296, top + 254, 560, 112, violet, 12, 0.08) +
      box(316, top + 276, 200, 11, violet, 5, 0.7) +
      lines(316, top + 302, 500, 2, "#c6c0f5") +
      lines(296, top + 394, 560, 5)
    );
  });

const pellaryCustomers = () =>
  picture(640, violetGround, (top) => {
    const rows = Array.from({ length: 9 }, (_, at) => {
      const y = top + 84 + at * 52;
      return (
        (at ? box(264, y - 10, 632, 1, "#ececf1", 0) : "") +
        dot(284, y + 10, 12, at % 2 ? "#f0a35c" : "#7fb0ff") +
        box(308, y + 5, 150 - (at % 3) * 20, 10, "#3a3a44", 5) +
        box(520, y + 5, 120, 10, "#c9c9d3", 5) +
        box(700, y + 1, 64, 18, at % 3 ? violet : "#22a06b", 9, 0.2) +
        box(810, y + 5, 60, 10, "#c9c9d3", 5)
      );
    });
    return (
      sidebar(top, 640, violet) +
      box(264, top + 24, 160, 14, "#26262e", 7) +
      box(790, top + 20, 106, 24, violet, 12) +
      rows.join("")
    );
  });

const pellaryAgent = () =>
  picture(640, violetGround, (top) => {
    return (
      sidebar(top, 640, violet) +
      card(264, top + 28, 300, violet, true) +
      lines(264, top + 160, 300, 8) +
      box(592, top, 320, 556, "#f7f6ff", 0) +
      box(612, top + 24, 140, 12, "#3a3a44", 6) +
      box(612, top + 60, 240, 64, "#ffffff", 14) +
      lines(628, top + 78, 200, 2) +
      box(652, top + 142, 240, 88, violet, 14) +
      lines(668, top + 160, 200, 3, "#ffffff") +
      box(612, top + 248, 260, 64, "#ffffff", 14) +
      lines(628, top + 266, 220, 2) +
      box(612, top + 484, 280, 44, "#ffffff", 22) +
      dot(868, top + 506, 14, violet)
    );
  });

/** A browser: its tab strip, its address bar, and a page drawn by `page`. */
function browser(height: number, page: (top: number) => Shape, panel = false) {
  return picture(height, tealGround, (top) => {
    const tabs = [0, 1, 2, 3]
      .map(
        (at) =>
          box(248 + at * 150, top + 10, 140, 30, at === 0 ? "#ffffff" : "#e8e8ee", 8) +
          dot(264 + at * 150, top + 25, 6, [teal, "#f0a35c", "#7fb0ff", "#e36b8f"][at] ?? teal) +
          box(278 + at * 150, top + 21, 80, 8, "#a5a5b2", 4),
      )
      .join("");
    const spaces = [0, 1, 2, 3, 4]
      .map(
        (at) =>
          (at === 0 ? box(58, top + 56 + at * 40, 160, 32, teal, 8, 0.14) : "") +
          box(72, top + 66 + at * 40, 16, 12, teal, 4, 0.7) +
          box(96, top + 67 + at * 40, 90 - (at % 2) * 24, 10, "#c9c9d3", 5),
      )
      .join("");
    return (
      box(48, top, 180, height - top, "#f2f5f5", 0) +
      box(64, top + 18, 110, 12, "#3a3a44", 6) +
      spaces +
      box(228, top, 684, 50, "#eef0f2", 0) +
      tabs +
      box(244, top + 58, panel ? 380 : 652, 30, "#f2f3f5", 15) +
      page(top + 104) +
      (panel
        ? box(640, top + 50, 272, height - top - 50, "#f3fbfa", 0) +
          box(660, top + 74, 120, 12, "#1f4d49", 6) +
          box(660, top + 108, 232, 72, "#ffffff", 14) +
          lines(676, top + 126, 190, 2) +
          box(660, top + 196, 232, 110, teal, 14) +
          lines(676, top + 214, 190, 4, "#ffffff") +
          box(660, height - 72, 232, 40, "#ffffff", 20) +
          dot(870, height - 52, 12, teal)
        : "")
    );
  });
}

const tarnelPage = (top: number) =>
  box(252, top, 360, 150, "#dff3f0", 14) + lines(252, top + 176, 360, 6) + box(252, top + 320, 172, 90, "#eef0f2", 12);

const builderWorkshop = (height: number) =>
  picture(height, amberGround, (top) => {
    const talk =
      box(72, top + 28, 300, 60, "#fff1e7", 14) +
      lines(88, top + 46, 250, 2, "#f2b58d") +
      box(112, top + 108, 260, 84, "#ffffff", 14) +
      `<rect x="112.5" y="${top + 108.5}" width="259" height="83" rx="14" fill="none" stroke="#ececf1"/>` +
      lines(128, top + 128, 220, 3) +
      box(72, top + 212, 300, 40, "#f6f6f9", 10) +
      box(88, top + 227, 140, 10, amber, 5, 0.6) +
      box(72, height - 76, 300, 44, "#f6f6f9", 22) +
      dot(350, height - 54, 14, amber);
    const app =
      box(412, top + 24, 476, height - top - 56, "#f7f7fa", 14) +
      box(436, top + 48, 160, 16, "#26262e", 8) +
      box(436, top + 80, 280, 10, "#a5a5b2", 5) +
      [0, 1, 2]
        .map((at) => box(436 + at * 148, top + 116, 132, 110, ["#ffe2cc", "#ffd3b0", "#fff1e7"][at] ?? "#fff", 12))
        .join("") +
      lines(436, top + 250, 420, 4) +
      box(436, height - 92, 120, 34, amber, 17);
    return box(48, top, 344, height - top, "#ffffff", 0) + box(392, top, 1, height - top, "#ececf1", 0) + talk + app;
  });

const builderPublished = () =>
  picture(640, amberGround, (top) => {
    return (
      box(96, top + 40, 768, 400, "#f7f7fa", 16) +
      box(116, top + 58, 380, 30, "#ffffff", 15) +
      dot(136, top + 73, 7, "#22a06b") +
      box(152, top + 68, 200, 10, "#a5a5b2", 5) +
      box(136, top + 124, 300, 22, "#26262e", 10) +
      lines(136, top + 164, 420, 3) +
      box(136, top + 248, 180, 40, amber, 20) +
      box(560, top + 118, 268, 286, "#ffe2cc", 16) +
      box(588, top + 150, 212, 120, "#ffffff", 12) +
      lines(588, top + 292, 180, 3, "#f2b58d") +
      box(360, top + 468, 240, 40, "#22a06b", 20, 0.16) +
      box(396, top + 483, 168, 10, "#22a06b", 5)
    );
  });

type Pictures = { inUse?: () => string; shots?: () => string[]; previews?: () => string[] };

export const pellaryPictures: Pictures = {
  inUse: () => board(600, violetGround),
  shots: () => [board(640, violetGround), pellaryDocs(), pellaryCustomers(), pellaryAgent()],
  previews: () => [board(600, ["#a59bff", "#5a46d8"])],
};

export const tarnelPictures: Pictures = {
  shots: () => [browser(640, tarnelPage), browser(640, (top) => lines(252, top + 10, 360, 14), true)],
  previews: () => [browser(600, tarnelPage, true)],
};

export const builderPictures: Pictures = {
  inUse: () => builderWorkshop(600),
  shots: () => [builderWorkshop(640), builderPublished()],
};

/** Gives a listing its pictures, each drawn when it is first shown: drawing them all held up the first paint. */
export const pictured = <T extends object>(listing: T, pictures: Pictures): T => madeOnFirstLook(listing, pictures);
