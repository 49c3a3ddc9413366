// The catalogue's guide: a sheet that asks what the model is for and how much memory there is, and offers one.
import type { ModelResult } from "../lib/models.ts";
import { sizeText } from "../lib/numbers.ts";
import type { Memory } from "../lib/status.ts";
import { ChevronIcon } from "../ui/cleanIcons.tsx";
import { CleanSheet } from "../ui/cleanParts.tsx";
import { displayName, displaySize, gigabytesOf, joined, makerLine, pickFor, smallerTier } from "./catalogue.ts";
import { GetPick, type Getting, PullBar, PullError, pullFailure, pullOf } from "./gettingParts.tsx";
import type { GuideStep } from "./ModelCatalogue.tsx";
import { ModelMark, UseIcon } from "./marks.tsx";
import { type MemoryTier, memoryTiers, type UseCaseId, useCases } from "./modelTables.ts";
import { pullPercent } from "./pull.ts";
import "./ModelCatalogue.css";

export interface GuideProps {
  step: GuideStep;
  use: UseCaseId | null;
  tier: MemoryTier | null;
  list: readonly ModelResult[];
  memory: Memory | null;
  getting: Getting;
  onUse: (use: UseCaseId) => void;
  onTier: (tier: MemoryTier) => void;
  onClose: () => void;
}

export function CatalogueGuide(props: GuideProps) {
  const { step, use, tier, memory, onClose } = props;
  return (
    <CleanSheet className="mc-guide" label="Get started" onClose={onClose}>
      {step === "use" || !use ? (
        <>
          <h2 class="mc-guide-title">What do you want it for?</h2>
          <ul class="mc-uses">
            {useCases.map((each, at) => (
              <li key={each.id}>
                <button
                  type="button"
                  class="mc-use"
                  data-focus={at === 0 ? "" : undefined}
                  style={{ "--tone": each.tone }}
                  onClick={() => props.onUse(each.id)}
                >
                  <UseIcon name={each.icon} />
                  <span class="mc-words">
                    <b>{each.label}</b>
                    <span class="mc-line">{each.line}</span>
                  </span>
                  <ChevronIcon size={16} />
                </button>
              </li>
            ))}
          </ul>
        </>
      ) : step === "memory" || tier === null ? (
        <>
          <h2 class="mc-guide-title">How much memory does your computer have?</h2>
          <p class="mc-guide-line">
            {memory
              ? `This computer has ${Math.round(gigabytesOf(memory))} GB. Bigger models need more.`
              : "Bigger models need more."}
          </p>
          <div class="mc-tiers">
            {memoryTiers.map((each, at) => (
              <button
                key={each}
                type="button"
                class="mc-tier"
                data-focus={at === 0 ? "" : undefined}
                onClick={() => props.onTier(each)}
              >
                <b>{each === 64 ? "64+" : each}</b>
                <span>GB</span>
              </button>
            ))}
          </div>
        </>
      ) : (
        <Pick {...props} use={use} tier={tier} />
      )}
    </CleanSheet>
  );
}

function Pick({
  use,
  tier,
  list,
  memory,
  getting,
  onTier,
  onClose,
}: GuideProps & { use: UseCaseId; tier: MemoryTier }) {
  const pick = pickFor(list, use, tier);
  const name = displayName(pick);
  const held = getting.have.includes(pick.id);
  const being = pullOf(getting.pull, pick);
  const percent = being && pullPercent(being);
  const smaller = smallerTier(use, tier);
  const failure = pullFailure(getting.pull?.model === pick.id ? getting.pull : null);
  const gigabytes = memory ? Math.round(gigabytesOf(memory)) : tier;
  return (
    <>
      <ModelMark name={pick.name} className="mc-art mc-pick-art" />
      <span class="mc-eyebrow">Our pick for you</span>
      <h2 class="mc-guide-title" translate={false}>
        {name}
      </h2>
      <p class="mc-guide-line">{joined(displaySize(pick), makerLine(pick), `runs well with ${gigabytes} GB`)}</p>
      {held ? (
        <button type="button" class="fr-go" data-focus onClick={onClose}>
          It's on your computer · Done
        </button>
      ) : being ? (
        <PullBar
          name={name}
          pct={percent}
          said={
            percent === null ? "Starting…" : `${percent}% · ${sizeText(being.completed)} of ${sizeText(being.total)}`
          }
        />
      ) : (
        <GetPick pick={pick} name={name} getting={getting} />
      )}
      <PullError text={failure} />
      {smaller !== null && !held && (
        <button type="button" class="mc-link" onClick={() => onTier(smaller)}>
          Something smaller and faster
        </button>
      )}
      <p class="mc-note">It runs on this computer. Nothing you ask leaves it.</p>
    </>
  );
}
