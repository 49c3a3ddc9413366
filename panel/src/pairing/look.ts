// An app's own colours, made into panel colours that stay legible (WCAG 2 arithmetic).

export interface Look {
  theme: "dark" | "light";
  background: string | null;
  accent: string | null;
}

const white = "#ffffff";
const black = "#000000";
const legible = 4.5;
const distinct = 1.6;

const channel = (colour: string, index: number) => Number.parseInt(colour.slice(1 + index * 2, 3 + index * 2), 16);

function luminance(colour: string): number {
  const linear = (index: number) => {
    const share = channel(colour, index) / 255;
    return share <= 0.04045 ? share / 12.92 : ((share + 0.055) / 1.055) ** 2.4;
  };
  return 0.2126 * linear(0) + 0.7152 * linear(1) + 0.0722 * linear(2);
}

export function contrast(a: string, b: string): number {
  const ratio = (luminance(a) + 0.05) / (luminance(b) + 0.05);
  return Math.max(ratio, 1 / ratio);
}

const textOn = (colour: string) => (contrast(colour, white) >= contrast(colour, black) ? white : black);

function mix(a: string, b: string, share: number): string {
  const mixed = [0, 1, 2].map((index) =>
    Math.round(channel(a, index) + (channel(b, index) - channel(a, index)) * share),
  );
  return `#${mixed.map((value) => value.toString(16).padStart(2, "0")).join("")}`;
}

const asColour = (value: unknown) =>
  typeof value === "string" && /^#[0-9a-f]{6}$/i.test(value) ? value.toLowerCase() : null;
const asTheme = (value: unknown) => (value === "dark" || value === "light" ? value : null);
const systemTheme = () => (matchMedia("(prefers-color-scheme: dark)").matches ? "dark" : "light");

export function lookFromIdentity(look: unknown, linkTheme?: unknown): Look | null {
  if (typeof look !== "object" || look === null || Array.isArray(look)) return null;
  const given: Partial<Record<keyof Look, unknown>> = look;
  const background = asColour(given.background);
  const accent = asColour(given.accent);
  if (background) return { theme: textOn(background) === white ? "dark" : "light", background, accent };
  return { theme: asTheme(linkTheme) ?? asTheme(given.theme) ?? systemTheme(), background, accent };
}

function groundVariables(ground: string): Record<string, string> {
  const text = textOn(ground);
  const raised = mix(ground, text, 0.08);
  // On a middling ground a plate nearer the text would swallow it, so the plate goes the other way.
  const plate =
    contrast(mix(text, ground, 0.25), raised) >= legible ? raised : mix(ground, text === white ? black : white, 0.16);
  const quiet =
    [0.35, 0.25, 0.15, 0.08]
      .map((share) => mix(text, ground, share))
      .find((colour) => contrast(colour, ground) >= legible && contrast(colour, plate) >= legible) ?? text;
  return {
    "--ground": ground,
    "--ask-ground": ground,
    "--bloom-warm": "transparent",
    "--bloom-cool": "transparent",
    "--glass": plate,
    "--plate": plate,
    "--label": text,
    "--label-2": quiet,
    "--label-3": quiet,
    "--sep": mix(plate, text, 0.16),
    "--fill": mix(plate, text, 0.1),
    "--fr-go-bg": text,
    "--fr-go-fg": ground,
  };
}

export function lookVariables({ theme, background, accent }: Look): Record<string, string> {
  const variables = background ? groundVariables(background) : {};
  const ground = background ?? (theme === "dark" ? "#141414" : white);
  if (!accent || contrast(accent, ground) < distinct) return variables;
  return { ...variables, "--fr-go-bg": accent, "--fr-go-fg": textOn(accent) };
}
