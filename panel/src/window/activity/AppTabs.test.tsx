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

it("shares this app's chats, and offers the threads that it holds none of", () => {
  const onShareThread = vi.fn(() => Promise.resolve(true));
  const threadShares = [
    { thread: "th-a", title: "Ledger's own", access: "read" as const, app: "ledger" },
    { thread: "th-b", title: "Another app's", access: "continue" as const, app: "tally" },
  ];
  const chat = { id: "c1", runtime: "codex", title: "Not shared yet", at: 1, cwd: "/w", thread: "th-c" };
  const view = sampleView({ props: { status: twoAppStatus(), threadShares, chats: [chat], onShareThread } });
  render(<AppPermissionsTab view={view} app={ledger} />);
  expect(screen.getByText("Shared chats")).toBeTruthy();
  expect(screen.queryByText("Another app's")).toBeNull();
  fireEvent.click(screen.getByRole("button", { name: "Stop sharing Ledger's own" }));
  expect(onShareThread).toHaveBeenLastCalledWith("th-a", "ledger", "off");
  fireEvent.click(screen.getByRole("button", { name: "Share a Chat…" }));
  fireEvent.click(screen.getByRole("button", { name: "Not shared yet" }));
  expect(onShareThread).toHaveBeenLastCalledWith("th-c", "ledger", "read");
});
