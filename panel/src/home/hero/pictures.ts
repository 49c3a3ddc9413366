// Reading pictures' pixels: an icon's average colour, and the empty margins of a screenshot.
import { useEffect, useState } from "preact/hooks";

const unknownColour = "#8e8e93";

/** The average of the opaque pixels that are neither near white nor near black; RGBA bytes in. */
export function averageColour(pixels: Uint8ClampedArray | readonly number[]): string {
  let [red, green, blue, counted] = [0, 0, 0, 0];
  for (let at = 0; at + 3 < pixels.length; at += 4) {
    const [r = 0, g = 0, b = 0, a = 0] = [pixels[at], pixels[at + 1], pixels[at + 2], pixels[at + 3]];
    const [bright, dark] = [Math.max(r, g, b), Math.min(r, g, b)];
    if (a < 200 || (bright > 240 && dark > 230) || bright < 20) continue;
    red += r;
    green += g;
    blue += b;
    counted++;
  }
  if (counted === 0) return unknownColour;
  return `rgb(${[red, green, blue].map((channel) => Math.round(channel / counted)).join(" ")})`;
}

function loaded(src: string): Promise<HTMLImageElement> {
  return new Promise((resolve, reject) => {
    const image = new Image();
    image.onload = () => resolve(image);
    image.onerror = reject;
    image.src = src;
  });
}

/** The pixels of an image drawn at a size; null when the page may not read them. */
async function pixelsOf(src: string, size?: number) {
  const image = await loaded(src);
  const [width, height] = size ? [size, size] : [image.naturalWidth, image.naturalHeight];
  if (!width || !height) return null;
  const canvas = document.createElement("canvas");
  Object.assign(canvas, { width, height });
  const context = canvas.getContext("2d", { willReadFrequently: true });
  if (!context) return null;
  context.drawImage(image, 0, 0, width, height);
  return { data: context.getImageData(0, 0, width, height).data, width, height };
}

const colours = new Map<string, Promise<string>>();

export function averageIconColour(src: string): Promise<string> {
  let colour = colours.get(src);
  if (!colour) {
    colour = pixelsOf(src, 16)
      .then((pixels) => (pixels ? averageColour(pixels.data) : unknownColour))
      .catch(() => unknownColour);
    colours.set(src, colour);
  }
  return colour;
}

/** An icon's average colour, grey until it is known. */
export function useIconColour(src: string | null | undefined): string {
  const [colour, setColour] = useState<{ src: string; colour: string }>();
  useEffect(() => {
    if (!src) return;
    let wanted = true;
    averageIconColour(src).then((found) => wanted && setColour({ src, colour: found }));
    return () => {
      wanted = false;
    };
  }, [src]);
  return colour && colour.src === src ? colour.colour : unknownColour;
}

export interface Margins {
  /** As shares of the width and the height. */
  right: number;
  bottom: number;
}

/** A screenshot's near-white right margin and light bottom margin, read every `step` pixels. */
export function shotMargins(data: Uint8ClampedArray | readonly number[], width: number, height: number): Margins {
  const step = Math.max(1, Math.floor(Math.min(width, height) / 60));
  const pixel = (x: number, y: number) => {
    const at = (y * width + x) * 4;
    return [data[at] ?? 0, data[at + 1] ?? 0, data[at + 2] ?? 0];
  };
  const rows = Array.from({ length: Math.ceil(height / step) }, (_, index) => index * step);
  const columns = Array.from({ length: Math.ceil(width / step) }, (_, index) => index * step);

  let right = 0;
  for (let x = width - 1; x >= 0 && width - x <= width / 6; x -= step) {
    if (!rows.every((y) => pixel(x, y).every((channel) => channel > 246))) break;
    right = width - x;
  }
  let bottom = 0;
  for (let y = height - 1; y >= 0 && height - y <= height / 4; y -= step) {
    const channels = columns.flatMap((x) => pixel(x, y));
    const average = channels.reduce((sum, channel) => sum + channel, 0) / (channels.length || 1);
    if (!(Math.min(...channels) > 212 && average > 230)) break;
    bottom = height - y;
  }
  return { right: right / width, bottom: bottom / height };
}

const margins = new Map<string, Promise<Margins>>();

export function screenshotMargins(src: string): Promise<Margins> {
  let found = margins.get(src);
  if (!found) {
    found = pixelsOf(src)
      .then((pixels) => (pixels ? shotMargins(pixels.data, pixels.width, pixels.height) : { right: 0, bottom: 0 }))
      .catch(() => ({ right: 0, bottom: 0 }));
    margins.set(src, found);
  }
  return found;
}
