// Follows a software update from the check to the restart.
import { classes } from "../lib/classes.ts";
import { serviceDomain } from "../lib/deployment.ts";
import { megabytes } from "../lib/numbers.ts";
import { FootSheet } from "../ui/FootSheet.tsx";
import type { Expression } from "../ui/StateGlyph.tsx";
import type { UpdateCheck } from "./useUpdateCheck.ts";
import "./UpdateSheet.css";

interface Props {
  check: UpdateCheck;
  version?: string | null;
  onRestart?: () => void;
  onRetry: () => void;
  onClose: () => void;
}

interface Page {
  pose: Expression;
  title: string;
  detail: string;
  /** The main one first. */
  buttons: [label: string, press: (() => void) | undefined][];
}

function pageOf({ check, version: own, onRestart, onRetry, onClose }: Props): Page {
  const { version, done = 0, total, reason } = check;
  const current = own || "this version";
  const pages: Record<UpdateCheck["at"], Page> = {
    checking: {
      pose: "thinking",
      title: "Checking for updates…",
      detail: `Looking for a newer Korvi than ${current}.`,
      buttons: [],
    },
    current: {
      pose: "ready",
      title: "Korvi is up to date",
      detail: `${current} is the newest.`,
      buttons: [["Done", onClose]],
    },
    downloading: {
      pose: "ready",
      title: `Downloading Korvi ${version}`,
      detail: total ? `${megabytes(done)} of ${megabytes(total)}` : "Starting…",
      buttons: [["Hide", onClose]],
    },
    ready: {
      pose: "serving",
      title: `Korvi ${version} is ready`,
      detail: "Runs in progress will stop.",
      buttons: [
        ["Restart now", onRestart],
        ["Later", onClose],
      ],
    },
    updating: {
      pose: "thinking",
      title: `Updating to Korvi ${version}`,
      detail: "Korvi opens again in a few seconds.",
      buttons: [],
    },
    failed: {
      pose: "attention",
      title: version ? `Couldn’t install Korvi ${version}` : "Couldn’t check for updates",
      // A check that the program refused says why: not every failure is the connection's.
      detail: version
        ? `Try again, or download it from ${serviceDomain}.`
        : (reason ?? "Check your connection and try again."),
      buttons: [
        ["Try again", onRetry],
        ["Done", onClose],
      ],
    },
  };
  return pages[check.at];
}

export function UpdateSheet(props: Props) {
  const { at, done = 0, total } = props.check;
  const { buttons, ...page } = pageOf(props);
  const offered = buttons.filter(([, press]) => press);
  const percent = at === "downloading" && total ? Math.min(100, (done / total) * 100) : undefined;
  return (
    <FootSheet {...page} label="Updates" stage={at} onClose={at === "updating" ? undefined : props.onClose}>
      {["checking", "downloading", "updating"].includes(at) && (
        <div
          class={classes("upd-bar", percent === undefined && "is-moving")}
          role="progressbar"
          aria-label={page.title}
          aria-valuenow={percent}
        >
          <i style={percent === undefined ? undefined : { width: `${percent}%` }} />
        </div>
      )}
      {offered.length > 0 && (
        <div class="fr-foot">
          {offered.map(([label, press], index) => (
            <button key={label} type="button" class={index ? "fr-alt is-quiet" : "fr-go"} data-focus onClick={press}>
              {label}
            </button>
          ))}
        </div>
      )}
    </FootSheet>
  );
}
