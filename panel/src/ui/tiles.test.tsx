import { fireEvent, render } from "@testing-library/preact";
import { expect, test } from "vitest";
import { AppIcon, LogoTile } from "./tiles.tsx";
import { opaqueSquare } from "./trimIcon.ts";

test("a logo is found by the id before its account, and anything else gets a letter", () => {
  const tile = (id: string) => render(<LogoTile id={id} name="Zed" />).container.firstElementChild;
  const drawn = (id: string) => tile(id)?.shadowRoot?.querySelector("svg");
  // The Gemini drawing's gradients are found by id, within the logo's own tree.
  const gemini = drawn("gemini-cli");
  expect(gemini?.querySelector("linearGradient")?.id).toMatch(/gemini/);
  expect(gemini?.outerHTML).toContain(`url(#${gemini?.querySelector("linearGradient")?.id})`);
  for (const svg of [drawn("claude-code@work"), gemini]) {
    expect(svg?.getAttribute("width")).toBe("100%");
    expect(svg?.querySelector("title, [style]")).toBeNull();
  }
  expect(drawn("claude-code@work")?.querySelector("rect")?.getAttribute("fill")).toBe("#d97757");
  expect(tile("constructor")?.textContent).toBe("Z");
  expect(tile("zed")?.getAttribute("translate")).toBe("no");
});

test("an app's icon that does not load gives way to its letter", () => {
  const { container } = render(<AppIcon app={{ name: " 𝒜pp", icon: "https://a.example/i.png" }} />);
  fireEvent.error(container.firstElementChild as Element);
  expect(container.textContent).toBe("𝒜");
});

test("trimming centres a square on the opaque pixels", () => {
  const data = new Uint8ClampedArray(40 * 40 * 4).fill(200);
  expect(opaqueSquare({ data, width: 40 })).toBeNull();
  for (const [x, y] of [
    [5, 2],
    [34, 11],
  ] as const)
    data[(y * 40 + x) * 4 + 3] = 201;
  expect(opaqueSquare({ data, width: 40 })).toEqual({ x: 5, y: -8, side: 30 });
});
