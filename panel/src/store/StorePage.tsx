// Drawn only in the gallery: an app's page in the store layout, with its head, facts, pictures, what runs now and ran
// lately, and what it may do. An app's page in the window is `ConnectedAppSheet`.
import type { ComponentChildren } from "preact";
import { useId } from "preact/hooks";
import { shortRuntimeNames } from "../lib/runtimeCatalogue.ts";
import { CleanRow } from "../ui/cleanParts.tsx";
import { LogoTile } from "../ui/tiles.tsx";
import { CapabilityIcon, type Fact, ListingMark } from "./listingFacts.tsx";
import { safePicture } from "./outsideListings.ts";
import { AppTop, HeadedBlock, PictureStrip } from "./storeParts.tsx";
import "./StorePage.css";

export interface StoreRow {
  key: string;
  title: string;
  /** A trouble, told in the warning style. */
  bad?: string | null;
  when: ComponentChildren;
  onPick: () => void;
}

export interface StorePageProps {
  name: string;
  /** A picture address; without one, `letter` or the name's first letter. */
  icon?: string | null;
  letter?: ComponentChildren;
  /** The line under the name, dimmed when `off`. */
  sub?: ComponentChildren;
  off?: boolean;
  button?: string | null;
  onButton?: (() => void) | null;
  /** Stops the running task. */
  onStop?: (() => void) | null;
  stopping?: boolean;
  anyAi?: boolean;
  facts?: readonly Fact[];
  shots?: readonly string[];
  about?: string | null;
  now?: readonly StoreRow[];
  activity?: readonly StoreRow[];
  onActivity?: (() => void) | null;
  reads?: readonly string[];
  does?: readonly string[];
  asks?: readonly string[];
  /** Not paired yet: the permissions say what it will do. */
  future?: boolean;
  onPermissions?: (() => void) | null;
  info?: readonly (readonly [string, ComponentChildren])[];
}

function Rows({ rows }: { rows: readonly StoreRow[] }) {
  return (
    <div class="ce-card">
      {rows.map((row) => (
        <CleanRow
          key={row.key}
          said={row.title}
          sub={row.bad && <span class="stp-row-bad">{row.bad}</span>}
          end={row.when}
          onPick={row.onPick}
        />
      ))}
    </div>
  );
}

function Permissions({ props }: { props: StorePageProps }) {
  const { future = false } = props;
  const lists = [
    [future ? "It will be able to read" : "It can read", props.reads ?? []],
    [future ? "It won’t ask to" : "It doesn’t ask to", props.does ?? []],
    [future ? "It will ask first to" : "It asks first to", props.asks ?? []],
  ] as const;
  if (!lists.some(([, words]) => words.length)) return null;
  return (
    <HeadedBlock title="Permissions" onMore={props.onPermissions}>
      {lists.map(
        ([title, words]) =>
          words.length > 0 && (
            <div key={title} class="stp-can">
              <h3>{title}</h3>
              <ul>
                {words.map((said) => (
                  <li key={said}>
                    <CapabilityIcon words={said} />
                    <span>{said}</span>
                  </li>
                ))}
              </ul>
            </div>
          ),
      )}
    </HeadedBlock>
  );
}

export function StorePage(props: StorePageProps) {
  const { name, letter, sub, off = false, button, onButton, onStop, stopping = false, anyAi = false } = props;
  const { facts = [], shots = [], about, now = [], activity = [], info = [] } = props;
  const heading = useId();
  const icon = safePicture(props.icon);
  return (
    <article class="stp" aria-labelledby={heading}>
      <AppTop
        mark={icon || !letter ? <ListingMark listing={{ name, icon }} className="ex-sized is-large" /> : letter}
        name={name}
        headingId={heading}
        line={sub}
        off={off}
        acts={
          ((button && onButton) || onStop) && (
            <>
              {button && onButton && (
                <button type="button" class="btn btn-go" onClick={onButton}>
                  {button}
                </button>
              )}
              {onStop && (
                <button type="button" class="btn" disabled={stopping} onClick={onStop}>
                  {stopping ? "Stopping" : "Stop"}
                </button>
              )}
            </>
          )
        }
      />

      {(anyAi || facts.length > 0) && (
        <ul class="st-facts" style={{ "--count": facts.length + (anyAi ? 1 : 0) }}>
          {anyAi && (
            <li class="st-fact">
              <span
                class="st-fact-value stp-ais"
                role="img"
                aria-label={shortRuntimeNames.map(([, said]) => said).join(", ")}
              >
                {shortRuntimeNames.map(([id, said]) => (
                  <LogoTile key={id} id={id} name={said} />
                ))}
              </span>
              <span class="st-fact-label">Works with any AI</span>
            </li>
          )}
          {facts.map((fact) => (
            <li key={fact.label} class="st-fact">
              <span class="st-fact-value">{fact.value}</span>
              <span class="st-fact-label">{fact.label}</span>
            </li>
          ))}
        </ul>
      )}

      <PictureStrip
        shots={shots}
        className="stp-shots"
        label={(at, count) => `${name}, screenshot ${at + 1} of ${count}`}
      />

      {about && <p class="stp-about">{about}</p>}

      {now.length > 0 && (
        <HeadedBlock title="Now">
          <Rows rows={now} />
        </HeadedBlock>
      )}
      {activity.length > 0 && (
        <HeadedBlock title="Activity" onMore={props.onActivity}>
          <Rows rows={activity} />
        </HeadedBlock>
      )}

      <Permissions props={props} />

      {info.length > 0 && (
        <HeadedBlock title="Information">
          <dl class="stp-info">
            {info.map(([term, said]) => (
              <div key={term}>
                <dt>{term}</dt>
                <dd>{said}</dd>
              </div>
            ))}
          </dl>
        </HeadedBlock>
      )}
    </article>
  );
}
