import { fireEvent, render, screen } from "@testing-library/preact";
import { expect, test } from "vitest";
import { ConnectedAppSheet } from "./ConnectedAppSheet.tsx";

const headings = () => screen.getAllByRole("heading", { level: 2 }).map((heading) => heading.textContent);

test("a full sheet shows every part in order, with buttons where there is something to open", () => {
  const calls: string[] = [];
  const call = (name: string) => () => calls.push(name);
  render(
    <ConnectedAppSheet
      name="Fieldnotes"
      blurb="Disconnected"
      off
      facts={[
        { label: "AI time", value: "12%", onPick: call("time") },
        { label: "Runs on", value: "Codex" },
      ]}
      primary={{ label: "Connect again", run: call("connect") }}
      secondary={{ label: "Access", run: call("access"), disabled: true }}
      live={{ title: "Sorting notes", since: Date.now(), onStop: call("stop"), stopping: true }}
      shots={["data:image/png;base64,AA==", "data:image/png;base64,AB=="]}
      about="Notes that sort themselves."
      tags={["Notes"]}
      onAbout={call("about")}
      runs={[{ key: "r1", ai: "codex@work", title: "Tidy", sub: "2h ago", value: "Stopped", bad: true }]}
      can={[{ label: "~/Notes", value: "On" }]}
      onCan={call("can")}
      more={[{ key: "tarnel", name: "Tarnel", action: "Get", onPick: call("tarnel") }]}
      info={[{ label: "Made by", value: "Fieldnotes" }]}
    />,
  );
  expect(screen.getByRole("heading", { level: 1 }).textContent).toBe("Fieldnotes");
  expect(screen.getByText("Disconnected").className).toContain("is-off");
  expect(headings()).toEqual(["About this app", "Recent activity", "What it can use", "More apps", "Information"]);
  expect(screen.getByRole("region", { name: "Pictures of Fieldnotes" }).querySelectorAll("img")).toHaveLength(2);
  expect(screen.getByRole("button", { name: "Stopping" })).toHaveProperty("disabled", true);
  expect(screen.getByRole("button", { name: "Access" })).toHaveProperty("disabled", true);
  expect(screen.getByText("Stopped").className).toContain("is-bad");
  expect(document.querySelector(".cs-run [data-ai]")?.getAttribute("data-ai")).toBe("codex");

  for (const name of ["AI time 12%", "Connect again", "About this app", "What it can use", "Get Tarnel"])
    fireEvent.click(screen.getByRole("button", { name }));
  expect(calls).toEqual(["time", "connect", "about", "can", "tarnel"]);
  expect(screen.queryByRole("button", { name: "Recent activity" })).toBeNull();
});

test("a bare sheet is the name and its letter, and nothing more", () => {
  const { container } = render(<ConnectedAppSheet name="zed" />);
  expect(container.textContent).toBe("Zzed");
  expect(container.querySelectorAll("section, button, dl")).toHaveLength(0);
});

test("what an app can use gets one of the six icons, or a shield", () => {
  const { container } = render(
    <ConnectedAppSheet
      name="A"
      can={[{ label: "Use the web" }, { label: "~/Notes" }, { label: "Gmail connection" }]}
    />,
  );
  const icons = [...container.querySelectorAll(".cs-can-icon svg")].map((svg) => svg.innerHTML);
  expect([icons[0] === icons[1], icons[1] === icons[2]]).toEqual([false, true]);
});
