import { fireEvent, render, screen } from "@testing-library/preact";
import { expect, test, vi } from "vitest";
import { PageHero, SettingsHero } from "../ui/heroes.tsx";
import { SettingsIndex, SettingsRow } from "./SettingsIndex.tsx";
import { settingsSections } from "./sections.ts";

test("an index shows its rows by their sections, skips the empty ones and opens the one pressed", () => {
  const onOpen = vi.fn();
  const rows: Parameters<typeof SettingsIndex>[0]["rows"] = [
    { page: "rules", value: "2 folders" },
    false,
    null,
    { page: "passport", value: "3 waiting", attention: true },
  ];
  render(<SettingsIndex title="What apps can use" rows={rows} onOpen={onOpen} />);
  const group = screen.getByRole("region", { name: "What apps can use" });
  expect(screen.getAllByRole("button").map((row) => row.textContent)).toEqual([
    "Permissions2 folders",
    "Passport3 waiting, needs you",
  ]);
  expect(group.querySelector(".is-attention")?.textContent).toContain("Passport");
  fireEvent.click(screen.getByRole("button", { name: /Passport/ }));
  expect(onOpen).toHaveBeenCalledWith("passport");
});

test("an index without rows is not drawn, and its further rows can stand in a card of their own", () => {
  const none = render(<SettingsIndex title="Korvi" rows={[false]} onOpen={vi.fn()} />);
  expect(none.container.innerHTML).toBe("");
  none.unmount();
  const extra = <SettingsRow icon={settingsSections.account.icon} name="Sign out" danger onPick={vi.fn()} />;
  const { container } = render(
    <SettingsIndex title="" rows={[{ page: "machine" }]} onOpen={vi.fn()} split>
      {extra}
    </SettingsIndex>,
  );
  expect([...container.querySelectorAll(".set-card")].map((card) => card.textContent)).toEqual([
    "This computer",
    "Sign out",
  ]);
  expect(container.querySelector("h2")).toBeNull();
});

test("the heads leave out an empty line", () => {
  const { container } = render(
    <>
      <PageHero icon="◇" title={settingsSections.rules.name} line="" />
      <SettingsHero face="A" name="Ada" line="ada@example.com">
        <button type="button">Account</button>
      </SettingsHero>
    </>,
  );
  expect([...container.children].map((head) => head.textContent)).toEqual([
    "◇Permissions",
    "AAdaada@example.comAccount",
  ]);
});
