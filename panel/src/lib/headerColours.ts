// The colours that the home page's header can take.

const glow = (light: string, middle: string, middleAt: number, deep: string) =>
  `radial-gradient(130% 100% at 78% 55%, ${light} 0%, ${middle} ${middleAt}%, ${deep} 100%)`;

export const headerColours = [
  { id: "white", name: "White", paint: "#ffffff" },
  { id: "ink", name: "Ink", paint: glow("#3a3a42", "#1d1d22", 50, "#111114") },
  { id: "night", name: "Night", paint: glow("#3a4794", "#1d2760", 45, "#0b1030") },
  { id: "indigo", name: "Lavender", paint: glow("#a79ff3", "#8c82ec", 42, "#6f62e2") },
  { id: "blue", name: "Sky", paint: glow("#9cc2ff", "#6a9cf8", 42, "#3f74ec") },
  { id: "coral", name: "Peach", paint: glow("#ffb79c", "#f68f6e", 42, "#e26a4a") },
  { id: "green", name: "Mint", paint: glow("#7fdcc0", "#3fbf9b", 45, "#1c9d7c") },
  { id: "lime", name: "Lime", paint: glow("#e6fca0", "#cdf262", 45, "#aedb3c") },
  { id: "mist", name: "Mist", paint: glow("#f6f8ff", "#e6ecfb", 45, "#cfdaf4") },
] as const;

export type HeaderColourId = (typeof headerColours)[number]["id"];
