// The scenario's desktop apps as the program's scan of the machine finds them: each running with Claude Code inside,
// among the machine's real processes; an Info.plist that lets each take chats in windows; and the chats that earlier
// scans saw in each, from the places of the scenario's chats.
import { basename } from "node:path";

// Above the highest process id that Linux hands out (2^22), so that none is taken for a real one.
const firstPid = 4_200_000;

/** The lines that `ps -axo pid=,ppid=,comm=` adds: each app, and one agent whose parent it is. */
function processLines(bundles) {
  return bundles.flatMap((bundle, index) => {
    const app = firstPid + 2 * index;
    return [`${app} 1 ${bundle}/Contents/MacOS/${basename(bundle, ".app")}`, `${app + 1} ${app} claude`];
  });
}

const quoted = (text) => `'${text.replaceAll("'", `'\\''`)}'`;

/** A `ps` that answers as the machine's own, with the apps' processes added to the table of all. */
function psScript(realPs, bundles) {
  const table = processLines(bundles).join("\n");
  return `${quoted(realPs)} "$@"; status=$?
if [ "$*" = "-axo pid=,ppid=,comm=" ]; then printf '%s\\n' ${quoted(table)}; fi
exit $status`;
}

/** A `plutil` that converts the apps' Info.plist, which declares that they open scripts, and knows no other. */
function plutilScript(bundles) {
  const plists = bundles.map((bundle) => quoted(`${bundle}/Contents/Info.plist`)).join("|");
  const document = quoted(
    JSON.stringify({ CFBundleDocumentTypes: [{ LSItemContentTypes: ["public.unix-executable"] }] }),
  );
  return `case "$5" in ${plists}) printf '%s\\n' ${document};; *) echo "$5: file does not exist" >&2; exit 1;; esac`;
}

/** Every bundle that a chat has been in, short of a copy, gathers that chat's id. */
function chatsSeen(bundles, chats) {
  const seen = Object.fromEntries(bundles.map((bundle) => [bundle, []]));
  for (const { id, places = [] } of chats)
    for (const { bundle, copied } of places)
      if (!copied && seen[bundle] && !seen[bundle].includes(id)) seen[bundle].push(id);
  return seen;
}

/**
 * The scripts to put on the program's PATH, and the contents of "app-chats.json" in its home folder.
 * @param {{ passport?: { apps?: object, chats?: object[] } }} scenario
 * @param {string} realPs
 */
export function localAppFiles({ passport }, realPs) {
  const bundles = Object.keys(passport?.apps ?? {});
  return {
    scripts: { ps: psScript(realPs, bundles), plutil: plutilScript(bundles) },
    appChats: chatsSeen(bundles, passport?.chats ?? []),
  };
}
