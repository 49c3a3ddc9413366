// What the banner holds over a settings section, the folders list and a folder: the way back, and the page's name.
import type { ComponentChildren, RefObject } from "preact";
import { useEffect, useRef, useState } from "preact/hooks";
import { readLending, serviceEntries } from "../../lending/services.ts";
import { classes } from "../../lib/classes.ts";
import { shortPath } from "../../lib/words.ts";
import { settingsSections } from "../../settings/sections.ts";
import { BackButton, HeadBar } from "../heads.tsx";
import type { SectionId } from "../navigation.ts";
import type { WindowView } from "../view.ts";
import { gatesOf, shownSection } from "./rules.ts";
import "./settings.css";

/** The hero counts as gone once no more than its last 48 px are left below the banner. */
export const heroMargin = "-48px 0px 0px 0px";

/**
 * Whether the visible page's hero has scrolled out of view. It starts over, as not gone, whenever `key` changes.
 * Where nothing can be watched, the title simply shows.
 */
export function useHeroGone(anchor: RefObject<HTMLElement | null>, key: string): boolean {
  const [gone, setGone] = useState(false);
  useEffect(() => {
    setGone(false);
    const body = anchor.current?.closest(".app")?.querySelector<HTMLElement>(":scope > .body");
    const heroes = [...(body?.querySelectorAll<HTMLElement>(".pp-hero, .acct-hero") ?? [])];
    const hero = heroes.find((element) => !element.closest(".screen-off"));
    if (!body || !hero || typeof IntersectionObserver === "undefined") return setGone(true);
    const watch = new IntersectionObserver((entries) => setGone(!entries.at(-1)?.isIntersecting), {
      root: body,
      rootMargin: heroMargin,
    });
    watch.observe(hero);
    return () => watch.disconnect();
  }, [anchor, key]);
  return gone;
}

/** The name of the service whose page is open inside Connections, or null. */
function openServiceName(view: WindowView, section: SectionId, open: string | null): string | null {
  if (section !== "connections" || open === null) return null;
  return serviceEntries(readLending(view.props.lending)).find(({ id }) => id === open)?.name ?? null;
}

export function SectionHeader({ view }: { view: WindowView }) {
  const { nav } = view;
  const anchor = useRef<HTMLDivElement>(null);
  const section = shownSection(nav.settingsSection, gatesOf(view.props));
  const service = openServiceName(view, section, nav.openService);
  const gone = useHeroGone(
    anchor,
    [nav.page, section, nav.passportPage, nav.gettingRuntime, nav.openModel?.id, service].join("|"),
  );
  const back = service ? (
    <BackButton label="Connections" onBack={() => view.go({ set: { openService: null } })} />
  ) : (
    <BackButton label="Settings" onBack={() => view.go({ set: { sectionOpen: false, openService: null } })} />
  );
  return (
    <div ref={anchor} class="head-page">
      <HeadBar back={back}>
        <h1
          class={classes("head-band", "head-fade", (gone || service) && "is-shown")}
          translate={service ? false : undefined}
        >
          {service ?? settingsSections[section].name}
        </h1>
      </HeadBar>
    </div>
  );
}

function PageHead({ band, title, line }: { band: string; title: ComponentChildren; line: string }) {
  return (
    <>
      <p class="head-band" aria-hidden="true">
        {band}
      </p>
      <div class="head-main">
        <h1 class="head-title">{title}</h1>
        <p class="head-line">{line}</p>
      </div>
    </>
  );
}

export function FoldersHeader({ view }: { view: WindowView }) {
  return (
    <div class="head-page">
      <HeadBar back={<BackButton label="Permissions" onBack={() => view.go({ set: { foldersOpen: false } })} />}>
        <PageHead band="Folders" title="Folders" line="Where apps may work, and what they may do in each" />
      </HeadBar>
    </div>
  );
}

export function FolderHeader({ view }: { view: WindowView }) {
  const { openFolder, foldersOpen } = view.nav;
  const title = (
    <code class="head-path" translate={false}>
      {shortPath(openFolder ?? "")}
    </code>
  );
  return (
    <div class="head-page">
      <HeadBar
        back={
          <BackButton
            label={foldersOpen ? "Folders" : "Permissions"}
            onBack={() => view.go({ set: { openFolder: null } })}
          />
        }
      >
        <PageHead band="Folder" title={title} line="Runs that start here" />
      </HeadBar>
    </div>
  );
}
