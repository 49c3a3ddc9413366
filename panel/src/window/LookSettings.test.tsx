import { fireEvent, render, screen } from "@testing-library/preact";
import { expect, test } from "vitest";
import { LookSettings } from "./LookSettings.tsx";

test("each choice is shown and saved", () => {
  render(<LookSettings />);
  fireEvent.click(screen.getByRole("radio", { name: "Dark" }));
  fireEvent.click(screen.getByRole("radio", { name: "Lavender" }));
  fireEvent.click(screen.getByText("What’s used"));

  const ticked = [...document.querySelectorAll("label > svg")].map((tick) => tick.parentElement?.textContent);
  expect(ticked).toEqual(["Dark", "Lavender"]);
  expect(screen.getByRole("button").textContent).toBe("Usage shows What’s left");
  const saved = ["korvi.clean.dark", "korvi.clean.head", "korvi.usageShown"].map((key) => localStorage.getItem(key));
  expect(saved).toEqual(["on", "indigo", "left"]);
});
