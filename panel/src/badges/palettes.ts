// The colours of a medal: its metal when it is a milestone, its hue otherwise, and grey until it is earned.
import type { Badge, Hue, Metal } from "./badges.ts";

export interface Palette {
  frame: readonly [string, string, string];
  face: readonly [string, string];
  band: readonly [string, string];
  emblem: readonly [string, string, string];
  depth: string;
  /** A light medal, whose outlines want to be fainter. */
  pale: boolean;
}

/** A metal's medal: pale, with the emblem that all metals share. */
const metal = (frame: Palette["frame"], face: Palette["face"], band: Palette["band"]): Palette => ({
  frame,
  face,
  band,
  emblem: ["#ffb3ca", "#f0457e", "#b3164f"],
  depth: "#7d0f38",
  pale: true,
});

const metals: Readonly<Record<Metal, Palette>> = {
  bronze: metal(["#ffd9b5", "#d98545", "#7e3c12"], ["#fff0e2", "#f3c193"], ["#d98545", "#9c4e1c"]),
  silver: metal(["#ffffff", "#c3c8d1", "#717884"], ["#ffffff", "#e1e4ea"], ["#9aa1ad", "#656c79"]),
  gold: metal(["#fff4c4", "#f2b12a", "#a46203"], ["#fffaea", "#f8d774"], ["#e9a521", "#a96f05"]),
  platinum: metal(["#ffffff", "#d3deeb", "#7d8ea4"], ["#ffffff", "#e4ebf4"], ["#9aaac0", "#65778f"]),
};

/** A hue's medal: a saturated face, and a pale emblem on it. */
const hued = (
  frame: Palette["frame"],
  face: Palette["face"],
  band: Palette["band"],
  emblem: Palette["emblem"],
  depth: string,
): Palette => ({ frame, face, band, emblem, depth, pale: false });

const hues: Readonly<Record<Hue, Palette>> = {
  pink: hued(
    ["#ffd1e3", "#ec5f9b", "#9c1f55"],
    ["#ff94c2", "#d63d7f"],
    ["#b8245f", "#7f1442"],
    ["#ffffff", "#ffe1ee", "#ffb3d1"],
    "#6e0f36",
  ),
  blue: hued(
    ["#d4e6ff", "#4a8df0", "#1d4fa8"],
    ["#86b6ff", "#2f6fe4"],
    ["#1f4fb0", "#153a80"],
    ["#ffffff", "#e3efff", "#b5d3ff"],
    "#10306e",
  ),
  violet: hued(
    ["#e6dcff", "#8f6cf0", "#4b2fa6"],
    ["#b8a0ff", "#7656d6"],
    ["#5a37c2", "#3f2490"],
    ["#ffffff", "#efe8ff", "#cbbcff"],
    "#2e1a70",
  ),
  green: hued(
    ["#d6f5dd", "#3fb763", "#1a6e35"],
    ["#84dd9b", "#2a9a4f"],
    ["#1f7a3c", "#155a2b"],
    ["#ffffff", "#e6fae9", "#b8eec5"],
    "#0f4a23",
  ),
  orange: hued(
    ["#ffe3c7", "#f59a3c", "#a85a12"],
    ["#ffc180", "#e9832a"],
    ["#c0621a", "#8c4510"],
    ["#ffffff", "#fff1e2", "#ffd3a8"],
    "#6e3a0c",
  ),
  teal: hued(
    ["#cff3ef", "#2fb5a8", "#136e66"],
    ["#74dacf", "#1e9c90"],
    ["#17786f", "#0f5751"],
    ["#ffffff", "#e3faf7", "#b1ece5"],
    "#0b4540",
  ),
  red: hued(
    ["#ffd6d3", "#eb5547", "#a3241a"],
    ["#ff948a", "#d63a2e"],
    ["#b52a20", "#831c15"],
    ["#ffffff", "#ffe6e3", "#ffbdb6"],
    "#6a150f",
  ),
  copper: hued(
    ["#ffe0cc", "#d9774a", "#8c3f1d"],
    ["#f3aa83", "#c7643a"],
    ["#a24d26", "#78371a"],
    ["#ffffff", "#fff0e6", "#ffd0b5"],
    "#5e2a12",
  ),
  ink: hued(
    ["#e4e6eb", "#6b7180", "#2b2f38"],
    ["#555b67", "#22252c"],
    ["#30343d", "#1a1c22"],
    ["#ffffff", "#e8eaef", "#b9bec9"],
    "#0c0d10",
  ),
  night: hued(
    ["#d9defa", "#4b5bb8", "#1b2160"],
    ["#34428f", "#121845"],
    ["#232c75", "#141a4d"],
    ["#fff6d6", "#ffe59a", "#f5c94d"],
    "#0a0d2a",
  ),
};

const locked: Palette = {
  frame: ["#fafafb", "#d7d8dd", "#a3a5ad"],
  face: ["#f7f7f9", "#e3e4e8"],
  band: ["#c5c7ce", "#a4a6ae"],
  emblem: ["#ffffff", "#dcdde2", "#b6b8c0"],
  depth: "#9a9ca5",
  pale: true,
};

export type Look = Metal | Hue | "locked";

/** The palette's name: what the badge's page tints its stage by. */
export function lookOf(badge: Pick<Badge, "earned" | "kind" | "metal" | "hue">): Look {
  if (!badge.earned) return "locked";
  if (badge.kind === "milestones") return badge.metal ?? "bronze";
  return badge.hue ?? "violet";
}

const palettes: Readonly<Record<Look, Palette>> = { ...metals, ...hues, locked };

export const paletteOf = (look: Look): Palette => palettes[look];
