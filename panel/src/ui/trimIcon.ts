// Drawn only in the gallery, through `TrimmedIcon`. App icons often carry wide transparent margins, which would make
// them look smaller than their neighbours.

const trimmed = new Map<string, string>();

/** The smallest square, centred on the opaque pixels, that holds them all. */
export function opaqueSquare({ data, width }: Pick<ImageData, "data" | "width">) {
  let [left, top, right, bottom] = [Infinity, Infinity, 0, 0];
  for (let pixel = 0; pixel * 4 < data.length; pixel++) {
    if ((data[pixel * 4 + 3] ?? 0) <= 200) continue;
    const [x, y] = [pixel % width, Math.floor(pixel / width)];
    [left, top, right, bottom] = [Math.min(left, x), Math.min(top, y), Math.max(right, x + 1), Math.max(bottom, y + 1)];
  }
  if (right === 0) return null;
  const side = Math.max(right - left, bottom - top);
  return { x: Math.round((left + right - side) / 2), y: Math.round((top + bottom - side) / 2), side };
}

function paint(image: HTMLImageElement, x: number, y: number, width: number, height: number) {
  const context = Object.assign(document.createElement("canvas"), { width, height }).getContext("2d");
  if (!context) throw new Error("no canvas");
  context.drawImage(image, -x, -y);
  return context;
}

/** The address of the trimmed icon, or the address itself when it cannot be trimmed. */
export async function trimIcon(address: string): Promise<string> {
  if (!trimmed.has(address)) {
    try {
      const image = Object.assign(new Image(), { src: address });
      await image.decode();
      const { naturalWidth: width, naturalHeight: height } = image;
      const square = opaqueSquare(paint(image, 0, 0, width, height).getImageData(0, 0, width, height));
      if (square) trimmed.set(address, paint(image, square.x, square.y, square.side, square.side).canvas.toDataURL());
    } catch {
      // Untrimmed is good enough.
    }
  }
  return trimmed.get(address) ?? address;
}
