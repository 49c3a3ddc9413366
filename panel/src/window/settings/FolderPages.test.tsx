import { act, fireEvent, render, screen } from "@testing-library/preact";
import { afterEach, describe, expect, test, vi } from "vitest";
import { samplePolicy, sampleStatus } from "../../../gallery/samples.ts";
import { FolderPage, FoldersPage } from "./FolderPages.tsx";
import { FolderHeader, FoldersHeader, heroMargin, SectionHeader } from "./headers.tsx";
import { SettingsPage } from "./SettingsPage.tsx";
import { sampleView } from "./sampleView.ts";

const press = (name: string | RegExp) => fireEvent.click(screen.getByRole("button", { name }));
/** The level controls are pickers: open the row's, then choose. */
const choose = (row: string, level: string) => {
  press(row);
  fireEvent.click(screen.getByRole("option", { name: level }));
};

const policy = samplePolicy({
  roots: ["/home/ada/work", "/home/ada/notes"],
  folders: { "/home/ada/work/site": { allowTools: ["Bash"], denyTools: ["Write", "Edit", "NotebookEdit"] } },
});
const status = sampleStatus({ policy });

describe("a folder's page", () => {
  test("a root sets its own levels, changes, and closes once it is removed", () => {
    const calls = {
      onSetFolderTools: vi.fn(async () => true),
      onRemoveRoot: vi.fn(async () => true),
      onChangeRoot: vi.fn(),
    };
    const own = sampleStatus({ policy: { ...policy, folders: { "/home/ada/work": { allowTools: ["Bash"] } } } });
    const view = sampleView({ ...calls, status: own }, { openFolder: "/home/ada/work", foldersOpen: true });
    render(<FolderPage view={view} />);
    choose("Run commands", "Never");
    expect(calls.onSetFolderTools).toHaveBeenCalledWith("/home/ada/work", ["Bash"], "deny");
    // The level every folder has already: the folder follows them again.
    choose("Run commands", "Ask");
    expect(calls.onSetFolderTools).toHaveBeenLastCalledWith("/home/ada/work", ["Bash"], null);
    // Quiet: only a group of its own says where every folder stands, and the note is left out.
    expect(screen.getByText("All folders: Ask")).toBeTruthy();
    expect(screen.queryByText("Same as all folders")).toBeNull();
    expect(screen.queryByText(/These apply to runs/)).toBeNull();
    press("Change folder…");
    expect(calls.onChangeRoot).toHaveBeenCalledWith("/home/ada/work");
    press("Remove folder");
    press("Remove");
    expect(calls.onRemoveRoot).toHaveBeenCalledWith("/home/ada/work");
    expect(view.nav).toMatchObject({ openFolder: null, foldersOpen: true });
  });

  test("a root changed for another folder closes its page, in place of turning into an empty rule", () => {
    const view = sampleView({ status }, { openFolder: "/home/ada/notes", foldersOpen: true });
    const { rerender } = render(<FolderPage view={view} />);
    expect(screen.getByRole("button", { name: "Remove folder" })).toBeTruthy();
    const changed = sampleStatus({ policy: { ...policy, roots: ["/home/ada/work", "/home/ada/papers"] } });
    rerender(<FolderPage view={{ ...view, props: { ...view.props, status: changed } }} />);
    expect(screen.queryByRole("button", { name: "Remove rule" })).toBeNull();
    expect(view.nav).toMatchObject({ openFolder: null, foldersOpen: true });
  });

  test("a folder with a rule gives every tool of its rule back, and closes", () => {
    const onSetFolderTools = vi.fn(async () => true);
    const view = sampleView({ onSetFolderTools, status }, { openFolder: "/home/ada/work/site" });
    render(<FolderPage view={view} />);
    expect(screen.queryByRole("button", { name: /Change folder/ })).toBeNull();
    press("Remove rule");
    press("Remove");
    expect(onSetFolderTools).toHaveBeenCalledWith(
      "/home/ada/work/site",
      ["Bash", "Write", "Edit", "NotebookEdit"],
      null,
    );
    expect(view.nav.openFolder).toBeNull();
  });

  test("a rule that names no tool is closed without a change", () => {
    const onSetFolderTools = vi.fn(async () => true);
    const view = sampleView({ onSetFolderTools, status }, { openFolder: "/home/ada/elsewhere" });
    render(<FolderPage view={view} />);
    press("Remove rule");
    press("Remove");
    expect(onSetFolderTools).not.toHaveBeenCalled();
    expect(view.nav.openFolder).toBeNull();
  });

  test("the folders list opens a folder and adds one", () => {
    const onAddRoot = vi.fn();
    const view = sampleView({ onAddRoot, status }, { foldersOpen: true });
    render(<FoldersPage view={view} />);
    press(/~\/notes/);
    expect(view.nav.openFolder).toBe("/home/ada/notes");
    press("Add a folder");
    expect(onAddRoot).toHaveBeenCalledOnce();
  });
});

describe("the headers", () => {
  test.each([
    [{ openFolder: "/home/ada/work", foldersOpen: true }, "Folders", { openFolder: null, foldersOpen: true }],
    [{ openFolder: "/home/ada/work" }, "Permissions", { openFolder: null }],
  ])("a folder's back button reads where it leads: %o", (nav, label, after) => {
    const view = sampleView({ status }, nav);
    render(<FolderHeader view={view} />);
    expect(screen.getByRole("heading", { level: 1 }).textContent).toBe("~/work");
    press(label);
    expect(view.nav).toMatchObject(after);
  });

  test("the folders list goes back to Permissions, and a section back to the list", () => {
    const view = sampleView({}, { foldersOpen: true, settingsSection: "rules", sectionOpen: true });
    const { unmount } = render(<FoldersHeader view={view} />);
    expect(screen.getByText("Where apps may work, and what they may do in each")).toBeTruthy();
    press("Permissions");
    expect(view.nav).toMatchObject({ foldersOpen: false, sectionOpen: true });
    unmount();
    render(<SectionHeader view={view} />);
    press("Settings");
    expect(view.nav).toMatchObject({ settingsSection: "rules", sectionOpen: false });
  });
});

describe("a section's title in the banner", () => {
  const watched: { options: IntersectionObserverInit; tell: (inView: boolean) => void; target?: Element }[] = [];
  class Watch {
    constructor(tell: IntersectionObserverCallback, options: IntersectionObserverInit) {
      watched.push({
        options,
        tell: (inView) => tell([{ isIntersecting: inView } as IntersectionObserverEntry], this as never),
      });
    }
    observe(target: Element) {
      const last = watched.at(-1);
      if (last) last.target = target;
    }
    disconnect() {}
  }
  afterEach(() => {
    vi.unstubAllGlobals();
    watched.length = 0;
  });

  function Window({ view }: { view: ReturnType<typeof sampleView> }) {
    return (
      <div class="app">
        <header class="banner">
          <SectionHeader view={view} />
        </header>
        <div class="body">
          <div class="screen screen-off">
            <div class="pp-hero">an older page</div>
          </div>
          <div class="screen">
            <SettingsPage view={view} />
          </div>
        </div>
      </div>
    );
  }

  test("shows once the visible page's hero has left, and starts hidden again on another section", () => {
    vi.stubGlobal("IntersectionObserver", Watch);
    const view = sampleView({}, { settingsSection: "rules", sectionOpen: true });
    const { container, rerender } = render(<Window view={view} />);
    const title = () => screen.getByRole("heading", { level: 1 });
    const watch = watched.at(-1);
    expect(watch?.target?.textContent).toContain("What apps may do on this computer");
    expect(watch?.options).toEqual({ root: container.querySelector(".body"), rootMargin: heroMargin });
    expect(title().classList.contains("is-shown")).toBe(false);
    act(() => watch?.tell(false));
    expect(title().classList.contains("is-shown")).toBe(true);
    act(() => watch?.tell(true));
    expect(title().classList.contains("is-shown")).toBe(false);

    act(() => watch?.tell(false));
    view.nav = { ...view.nav, settingsSection: "machine" };
    rerender(<Window view={{ ...view }} />);
    expect(title().textContent).toBe("This computer");
    expect(title().classList.contains("is-shown")).toBe(false);
    expect(watched.at(-1)?.target?.textContent).toContain("ada-desk");
  });

  test("shows at once where nothing can be watched", () => {
    vi.stubGlobal("IntersectionObserver", undefined);
    render(<Window view={sampleView({}, { settingsSection: "rules", sectionOpen: true })} />);
    expect(screen.getByRole("heading", { level: 1 }).classList.contains("is-shown")).toBe(true);
  });
});
