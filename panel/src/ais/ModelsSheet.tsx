// The sheet in which the person allows models, and for each the efforts it may think at.
import { useId, useLayoutEffect, useRef } from "preact/hooks";
import { BackIcon, CheckIcon, ChevronIcon } from "../ui/cleanIcons.tsx";
import { CleanRow, CleanSheet, CleanSwitch, RoundButton } from "../ui/cleanParts.tsx";
import { useFocusTrap } from "../ui/useFocusTrap.ts";
import { type EffortLevel, effortSummary, limitOf, type ModelChoice, type ModelsPress } from "./modelChoices.ts";
import "./ModelsSheet.css";

interface Props {
  /** As shown: the page's own copies already laid over the inputs. */
  models: readonly ModelChoice[];
  allModels: boolean;
  levels: readonly EffortLevel[];
  /** The model whose detail shows, or none for the list. */
  detail: string | null;
  onDetail: (key: string | null) => void;
  onPress: (what: ModelsPress) => void;
  /** Whether efforts can be set. */
  efforts: boolean;
  onClose: () => void;
}

export function ModelsSheet({ models, allModels, levels, detail, onDetail, onPress, efforts, onClose }: Props) {
  const sheet = useRef<HTMLDivElement>(null);
  const titleId = useId();
  const open = models.find(({ key }) => key === detail) ?? null;
  const last = useRef<string | null>(null);
  useFocusTrap(sheet, { onEscape: () => (open ? onDetail(null) : onClose()), stage: open?.key });
  // Back from a model's detail, the focus returns to that model's row.
  useLayoutEffect(() => {
    if (!open && last.current)
      sheet.current?.querySelector<HTMLElement>(`[data-model="${CSS.escape(last.current)}"]`)?.focus();
    last.current = open?.key ?? null;
  }, [open]);

  return (
    <CleanSheet className="ce-models" labelledBy={titleId} sheetRef={sheet} onClose={onClose}>
      {open ? (
        <Detail model={open} levels={levels} efforts={efforts} titleId={titleId} {...{ onDetail, onPress, onClose }} />
      ) : (
        <>
          <div class="ce-sheet-head">
            <h2 id={titleId}>Models</h2>
            <Done onClose={onClose} />
          </div>
          <p class="ce-sheet-lede">
            {levels.length ? "Which models apps can use, and how hard each may think." : "Which models apps can use."}
          </p>
          <List models={models} allModels={allModels} levels={levels} onDetail={onDetail} onPress={onPress} />
        </>
      )}
    </CleanSheet>
  );
}

const Done = ({ onClose }: { onClose: () => void }) => (
  <button type="button" class="ce-done" onClick={onClose}>
    Done
  </button>
);

interface ListProps {
  models: readonly ModelChoice[];
  allModels: boolean;
  levels: readonly EffortLevel[];
  onDetail: (key: string) => void;
  onPress: (what: ModelsPress) => void;
}

function List({ models, allModels, levels, onDetail, onPress }: ListProps) {
  const allId = useId();
  const saidIds = useId();
  return (
    <>
      <div class="ce-card">
        <CleanRow
          said="All models"
          saidId={allId}
          sub={allModels ? "Any model, at any effort" : "Only what you turn on below"}
          end={<CleanSwitch on={allModels} labelledBy={allId} onSet={(all) => onPress({ all })} />}
        />
      </div>
      {!allModels && (
        <div class="ce-card ce-model-list">
          {models.map((model, at) => (
            <div key={model.key} class="ce-row ce-model">
              <button
                type="button"
                class="ce-model-open"
                data-model={model.key}
                aria-label={model.name}
                aria-describedby={`${saidIds}-${at}`}
                onClick={() => onDetail(model.key)}
              >
                <span class="ce-words">
                  <span class="ce-said" translate={false}>
                    {model.name}
                  </span>
                  <span class="ce-sub" id={`${saidIds}-${at}`}>
                    {model.on ? effortSummary(levels, model.efforts) : "Apps can't use it"}
                  </span>
                </span>
                <ChevronIcon size={16} />
              </button>
              <CleanSwitch on={model.on} label={model.name} onSet={(on) => onPress({ model: model.key, on })} />
            </div>
          ))}
        </div>
      )}
    </>
  );
}

interface DetailProps {
  model: ModelChoice;
  levels: readonly EffortLevel[];
  efforts: boolean;
  titleId: string;
  onDetail: (key: string | null) => void;
  onPress: (what: ModelsPress) => void;
  onClose: () => void;
}

function Detail({ model, levels, efforts, titleId, onDetail, onPress, onClose }: DetailProps) {
  const switchId = useId();
  const limit = limitOf(levels, model.efforts);
  const checks = [
    { id: "all", said: "All efforts", on: !limit.length },
    ...levels.map((level) => ({ id: level.id, said: level.said, on: !!limit.length && limit.includes(level.id) })),
  ];
  return (
    <>
      <div class="ce-sheet-head">
        <RoundButton label="Back to models" onClick={() => onDetail(null)}>
          <BackIcon />
        </RoundButton>
        <h2 id={titleId} translate={false}>
          {model.name}
        </h2>
        <Done onClose={onClose} />
      </div>
      <div class="ce-card">
        <CleanRow
          said="Apps can use it"
          saidId={switchId}
          end={<CleanSwitch on={model.on} labelledBy={switchId} onSet={(on) => onPress({ model: model.key, on })} />}
        />
      </div>
      {model.on && levels.length > 0 && efforts && (
        <section class="ce-efforts" aria-label="Effort">
          <h3>Effort</h3>
          <div class="ce-card">
            {checks.map((check) => (
              <label key={check.id} class="ce-row ce-check">
                <input
                  type="checkbox"
                  class="vh"
                  checked={check.on}
                  onClick={(event) => {
                    // The box shows what the page decides, which may be no change at all.
                    event.preventDefault();
                    onPress({ model: model.key, effort: check.id });
                  }}
                />
                <span class="ce-box" aria-hidden="true">
                  {check.on && <CheckIcon size={14} />}
                </span>
                <span class="ce-said">{check.said}</span>
              </label>
            ))}
          </div>
        </section>
      )}
    </>
  );
}
