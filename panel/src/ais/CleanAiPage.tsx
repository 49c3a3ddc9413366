// The clean design's page of one AI: its figures, its trouble or the default switch, its local models and its settings.
import type { ComponentChildren } from "preact";
import { useEffect, useId, useRef, useState } from "preact/hooks";
import { classes } from "../lib/classes.ts";
import { useWindowEvent } from "../lib/windowEvents.ts";
import { AiMark } from "../ui/AiMark.tsx";
import {
  BarsIcon,
  ChatIcon,
  CheckIcon,
  ChevronIcon,
  DownloadIcon,
  GaugeIcon,
  LayersIcon,
  PersonIcon,
  ShieldIcon,
  StarIcon,
  WarningIcon,
} from "../ui/cleanIcons.tsx";
import { CleanBar, CleanPage, CleanRow, CleanSection, CleanSwitch, RoundButton } from "../ui/cleanParts.tsx";
import { roveColumn } from "../ui/roving.ts";
import { ModelsSheet } from "./ModelsSheet.tsx";
import {
  type EffortLevel,
  type ModelChoice,
  type ModelsPress,
  modelsSummary,
  noPending,
  press,
  settled,
  shown,
} from "./modelChoices.ts";
import "./CleanAiPage.css";

export interface AiFact {
  figure: string | number;
  unit?: string | null;
  label: string;
}

export interface AiTrouble {
  said: string;
  act: string;
  run: () => void;
}

export interface PickOption {
  value: string;
  short: string;
  said: string;
}

export interface AiPicker {
  value: string;
  options: readonly PickOption[];
  onPick: (value: string) => void;
}

export interface LocalModel {
  id: string;
  name: string;
  sub?: string | null;
  mark?: ComponentChildren;
  /** The default. */
  on: boolean;
}

export interface CleanAiPageProps {
  kind: string;
  name: string;
  plan?: string | null;
  facts: readonly AiFact[];
  trouble?: AiTrouble | null;
  isDefault: boolean;
  onDefault?: (() => void) | null;
  model?: AiPicker | null;
  effort?: AiPicker | null;
  models?: readonly ModelChoice[] | null;
  allModels: boolean;
  /** Null allows every model. */
  onModels?: ((keys: string[] | null) => void) | null;
  effortLevels: readonly EffortLevel[];
  /** An empty list allows every effort. */
  onEfforts?: ((key: string, efforts: string[]) => void) | null;
  permissions?: string | null;
  onPermissions?: (() => void) | null;
  /** Empty reads "Signed in"; none hides the row. */
  account?: string | null;
  onSignOut?: (() => void) | null;
  usage?: ComponentChildren;
  onUsage?: (() => void) | null;
  local?: {
    models: readonly LocalModel[];
    onDefault?: ((id: string) => void) | null;
    onGet?: (() => void) | null;
  } | null;
  onBack: () => void;
}

type MenuId = "model" | "effort";

interface OpenMenu {
  id: MenuId;
  up: boolean;
  opener: HTMLElement;
}

/** A menu opens upwards when its button ends this close to the window's bottom. */
const roomBelow = 300;

export function CleanAiPage(props: CleanAiPageProps) {
  const { name, kind, usage, onUsage, onBack } = props;
  const [page, setPage] = useState<"main" | "usage">("main");
  const usagePage = page === "usage" && !!usage;
  return usagePage ? (
    <CleanPage className="ce-ai" view="usage" bar={<CleanBar onBack={() => setPage("main")} title={`${name} usage`} />}>
      {usage}
    </CleanPage>
  ) : (
    <MainPage
      {...props}
      usageButton={
        (usage || onUsage) && (
          <RoundButton label="Usage" onClick={() => (usage ? setPage("usage") : onUsage?.())}>
            <BarsIcon />
          </RoundButton>
        )
      }
      key={kind}
      onBack={onBack}
    />
  );
}

function MainPage(props: CleanAiPageProps & { usageButton: ComponentChildren }) {
  const { kind, name, plan, facts, trouble, models, allModels, effortLevels, onModels, onEfforts } = props;
  const [pending, setPending] = useState(noPending);
  const [sheet, setSheet] = useState<{ detail: string | null } | null>(null);
  const [menu, setMenu] = useState<OpenMenu | null>(null);
  const inputs = { models: models ?? [], allModels, levels: effortLevels };
  const live = settled(inputs, pending);
  useEffect(() => {
    if (live !== pending) setPending(live);
  });
  const now = shown(inputs.models, allModels, live);

  const onPress = (what: ModelsPress) => {
    const pressed = press(inputs, live, what);
    if (!pressed) return;
    setPending(pressed.pending);
    if (pressed.models !== undefined) onModels?.(pressed.models);
    for (const [key, limit] of pressed.efforts) onEfforts?.(key, limit);
  };

  const closeMenu = (focus: boolean) => {
    if (focus) menu?.opener.focus();
    setMenu(null);
  };
  const menus = {
    open: menu,
    onOpen: (id: MenuId, opener: HTMLElement) =>
      setMenu(
        menu?.id === id ? null : { id, opener, up: innerHeight - opener.getBoundingClientRect().bottom < roomBelow },
      ),
    onClose: closeMenu,
  };

  return (
    <CleanPage
      className="ce-ai"
      bar={<CleanBar onBack={props.onBack} end={props.usageButton} />}
      over={
        sheet &&
        models &&
        onModels && (
          <ModelsSheet
            models={now.models}
            allModels={now.allModels}
            levels={effortLevels}
            detail={sheet.detail}
            onDetail={(detail) => setSheet({ detail })}
            onPress={onPress}
            efforts={!!onEfforts}
            onClose={() => setSheet(null)}
          />
        )
      }
    >
      <header class="ce-head">
        <AiMark kind={kind} name={name} size={64} />
        <h1 class="ce-name" translate={false}>
          {name}
        </h1>
        {plan && <p class="ce-plan">{plan}</p>}
      </header>
      {facts.length > 0 && (
        <dl class="ce-facts" style={{ "--count": facts.length }}>
          {facts.map((fact) => (
            <div key={fact.label} class="ce-fact">
              <dt>{fact.label}</dt>
              <dd>
                {fact.figure}
                {fact.unit && <small>{fact.unit}</small>}
              </dd>
            </div>
          ))}
        </dl>
      )}
      {trouble ? <TroubleCard kind={kind} name={name} trouble={trouble} /> : <DefaultCard {...props} />}
      {props.local && <LocalModels {...props.local} />}
      <Settings
        {...props}
        summary={modelsSummary(now.models, now.allModels)}
        onOpenModels={() => setSheet({ detail: null })}
        menus={menus}
      />
    </CleanPage>
  );
}

function TroubleCard({ kind, name, trouble }: { kind: string; name: string; trouble: AiTrouble }) {
  return (
    <div class="ce-trouble">
      <AiMark kind={kind} name={name} size={36} />
      <span class="ce-words">
        <span class="ce-said" translate={false}>
          {name}
        </span>
        <span class="ce-trouble-said">
          <WarningIcon size={14} />
          {trouble.said}
        </span>
      </span>
      <button type="button" class="ce-act" onClick={trouble.run}>
        {trouble.act}
      </button>
    </div>
  );
}

function DefaultCard({ isDefault, onDefault }: CleanAiPageProps) {
  const [wanted, setWanted] = useState<boolean | null>(null);
  const id = useId();
  useEffect(() => setWanted(null), [isDefault]);
  if (!onDefault) return null;
  const on = wanted ?? isDefault;
  return (
    <div class="ce-card ce-default">
      <CleanRow
        lead={<Tile icon={<StarIcon size={18} />} />}
        said="Default AI"
        saidId={id}
        sub={on ? "Apps use it first" : "Apps use another first"}
        end={
          <CleanSwitch
            on={on}
            labelledBy={id}
            disabled={on}
            onSet={() => {
              setWanted(true);
              onDefault();
            }}
          />
        }
      />
    </div>
  );
}

function LocalModels({ models, onDefault, onGet }: NonNullable<CleanAiPageProps["local"]>) {
  return (
    <CleanSection title="Models" more={models.length > 0 && onGet ? { label: "Get more", onPick: onGet } : null}>
      <div class="ce-card">
        {models.map((model) => (
          <CleanRow
            key={model.id}
            className={classes("ce-local", model.on && "is-default")}
            lead={model.mark}
            said={model.name}
            translate={false}
            sub={model.sub}
            end={model.on && <span class="ce-tag">Default</span>}
            onPick={!model.on && onDefault ? () => onDefault(model.id) : null}
            hint={model.on ? "Apps that don't pick a model get this one" : "Make it the one apps get"}
          />
        ))}
        {onGet && (
          <CleanRow
            lead={
              <span class="ce-icon">
                <DownloadIcon size={18} />
              </span>
            }
            said="Get models"
            sub={models.length ? "Free, open models to run here" : "Get one to start using it"}
            end={<ChevronIcon size={16} />}
            onPick={onGet}
          />
        )}
      </div>
    </CleanSection>
  );
}

interface Menus {
  open: OpenMenu | null;
  onOpen: (id: MenuId, opener: HTMLElement) => void;
  onClose: (focus: boolean) => void;
}

interface SettingsProps extends CleanAiPageProps {
  summary: string;
  onOpenModels: () => void;
  menus: Menus;
}

function Settings(props: SettingsProps) {
  const { models, onModels, model, effort, permissions, onPermissions, account, onSignOut, menus } = props;
  const choosable = !!models?.length && !!onModels;
  const rows = [
    choosable && (
      <CleanRow
        key="models"
        lead={<Tile icon={<LayersIcon size={18} />} />}
        said="Models"
        sub={props.summary}
        end={<ChevronIcon size={16} />}
        onPick={props.onOpenModels}
      />
    ),
    model && (
      <PickerRow
        key="model"
        id="model"
        icon={<ChatIcon size={18} />}
        said={choosable ? "Default model" : "Model"}
        sub={choosable ? "When an app doesn't choose one" : "Picked for each task"}
        picker={model}
        menus={menus}
      />
    ),
    effort && (
      <PickerRow
        key="effort"
        id="effort"
        icon={<GaugeIcon size={18} />}
        said={choosable ? "Default effort" : "Effort"}
        sub={choosable ? "How hard it thinks when an app doesn't say" : "How hard it thinks"}
        picker={effort}
        menus={menus}
      />
    ),
    permissions != null && (
      <CleanRow
        key="permissions"
        lead={<Tile icon={<ShieldIcon size={18} />} />}
        said="Permissions"
        sub={permissions}
        end={<ChevronIcon size={16} />}
        onPick={onPermissions}
        disabled={!onPermissions}
      />
    ),
    account != null && (
      <CleanRow
        key="account"
        lead={<Tile icon={<PersonIcon size={18} />} />}
        said="Account"
        sub={<span translate={false}>{account || "Signed in"}</span>}
        end={
          onSignOut && (
            <button type="button" class="ce-act ce-act-quiet" onClick={onSignOut}>
              Sign out
            </button>
          )
        }
      />
    ),
  ].filter(Boolean);
  if (!rows.length) return null;
  return (
    <CleanSection title="Settings">
      <div class="ce-card">{rows}</div>
    </CleanSection>
  );
}

const Tile = ({ icon }: { icon: ComponentChildren }) => <span class="ce-icon">{icon}</span>;

interface PickerRowProps {
  id: MenuId;
  icon: ComponentChildren;
  said: string;
  sub: string;
  picker: AiPicker;
  menus: Menus;
}

function PickerRow({ id, icon, said, sub, picker, menus }: PickerRowProps) {
  const saidId = useId();
  return (
    <CleanRow
      lead={<Tile icon={icon} />}
      said={said}
      saidId={saidId}
      sub={sub}
      end={<ChoiceMenu id={id} labelledBy={saidId} picker={picker} menus={menus} />}
    />
  );
}

interface ChoiceMenuProps {
  id: MenuId;
  labelledBy: string;
  picker: AiPicker;
  menus: Menus;
}

/** A button that shows the current choice, and its menu of the others. */
function ChoiceMenu({ id, labelledBy, picker, menus }: ChoiceMenuProps) {
  const wrap = useRef<HTMLSpanElement>(null);
  const list = useRef<HTMLDivElement>(null);
  const faceId = useId();
  const open = menus.open?.id === id ? menus.open : null;
  const current = picker.options.find((option) => option.value === picker.value);

  useEffect(() => {
    const items = [...(list.current?.querySelectorAll<HTMLElement>("[role=menuitemradio]") ?? [])];
    (items.find((item) => item.getAttribute("aria-checked") === "true") ?? items[0])?.focus();
  }, [open]);
  useWindowEvent(
    "mousedown",
    ({ target }) => {
      if (!(target instanceof Node && wrap.current?.contains(target))) menus.onClose(false);
    },
    !!open,
  );

  const onKey = (event: KeyboardEvent) => {
    if (event.key === "Escape") {
      event.stopPropagation();
      return menus.onClose(true);
    }
    roveColumn(event, [...(list.current?.querySelectorAll<HTMLElement>("[role=menuitemradio]") ?? [])])?.focus();
  };
  const onLeave = ({ relatedTarget }: FocusEvent) => {
    if (open && relatedTarget instanceof Node && !wrap.current?.contains(relatedTarget)) menus.onClose(false);
  };

  return (
    <span class="ce-pick" ref={wrap} onFocusOut={onLeave}>
      <button
        type="button"
        class="ce-pick-face"
        aria-haspopup="menu"
        aria-expanded={!!open}
        aria-labelledby={`${labelledBy} ${faceId}`}
        onClick={({ currentTarget }) => menus.onOpen(id, currentTarget)}
      >
        <span id={faceId} class="ce-pick-short" translate={id === "effort" || !current?.value}>
          {current?.short ?? "Auto"}
        </span>
        <ChevronIcon size={14} />
      </button>
      {open && (
        <div
          ref={list}
          class="ce-menu"
          role="menu"
          aria-labelledby={labelledBy}
          data-up={open.up || undefined}
          onKeyDown={onKey}
        >
          {picker.options.map((option) => (
            <button
              key={option.value}
              type="button"
              role="menuitemradio"
              class="ce-menu-item"
              aria-checked={option.value === current?.value}
              tabIndex={-1}
              onClick={() => {
                picker.onPick(option.value);
                menus.onClose(true);
              }}
            >
              <span class="ce-menu-tick">{option.value === current?.value && <CheckIcon size={16} />}</span>
              <span translate={id === "effort" || option.value === ""}>{option.said}</span>
            </button>
          ))}
        </div>
      )}
    </span>
  );
}
