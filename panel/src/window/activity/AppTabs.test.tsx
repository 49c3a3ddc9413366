import { fireEvent, render, screen, within } from "@testing-library/preact";
import { expect, it, vi } from "vitest";
import { sampleOwner, samplePolicy } from "../../../gallery/samples.ts";
import { AppActivityTab, AppPermissionsTab, AppTabBack } from "./AppTabs.tsx";
import { sampleLog, sampleView, twoAppStatus } from "./sampleView.ts";

const ledger = { id: "ledger", name: "Ledger" };

it("lists the app's own runs by day, with each day's count", () => {
  render(
    <AppActivityTab view={sampleView({ props: { status: twoAppStatus(), activity: sampleLog() } })} app={ledger} />,
  );
  expect(screen.getByRole("heading", { name: "Activity" })).toBeTruthy();
  expect(screen.getAllByRole("listitem")).toHaveLength(2);
  expect(screen.getAllByText("1 task")).toHaveLength(2);
});

it("says where its runs will show before it has any", () => {
  render(<AppActivityTab view={sampleView({ props: { status: twoAppStatus() } })} app={ledger} />);
  expect(screen.getByText("Nothing yet")).toBeTruthy();
  expect(screen.getByText("When Ledger uses your AI, it shows up here.")).toBeTruthy();
});

it("goes back to the app's Overview under its name", () => {
  const view = sampleView({ nav: { openApp: "ledger", appTab: "permissions" } });
  render(<AppTabBack view={view} app={ledger} />);
  fireEvent.click(screen.getByRole("button", { name: "Ledger" }));
  expect(view.nav).toMatchObject({ openApp: "ledger", appTab: "overview" });
});

it("offers the passport only with its feature, and the chats only where the rules know them", () => {
  const plain = twoAppStatus({ policy: { ...samplePolicy(), chats: undefined as never } });
  const { unmount } = render(<AppPermissionsTab view={sampleView({ props: { status: plain } })} app={ledger} />);
  expect(screen.getByRole("region", { name: "What Ledger may do here" })).toBeTruthy();
  expect(screen.queryByRole("switch")).toBeNull();
  unmount();

  const onSetPassport = vi.fn(() => Promise.resolve(true));
  const onSetChats = vi.fn(() => Promise.resolve(true));
  const status = twoAppStatus({
    owner: sampleOwner({ features: ["passport"] }),
    policy: samplePolicy({ chats: { ledger: ["read"] } }),
  });
  render(<AppPermissionsTab view={sampleView({ props: { status, onSetPassport, onSetChats } })} app={ledger} />);
  fireEvent.click(screen.getByRole("switch", { name: "Share About you" }));
  expect(onSetPassport).toHaveBeenCalledWith("ledger", true);
  const chats = screen.getByRole("region", { name: "Your chats" });
  expect(within(chats).getByRole("switch", { name: "Read chats" }).getAttribute("aria-checked")).toBe("true");
  fireEvent.click(within(chats).getByRole("switch", { name: "Continue chats" }));
  expect(onSetChats).toHaveBeenCalledWith("ledger", ["read", "continue"]);
});
