// Desktop notices, as the program takes them.

export interface Action {
  id: string;
  label: string;
  destructive?: boolean;
}

export interface Category {
  id: string;
  actions: Action[];
}

export interface Notice {
  id: string;
  title: string;
  body: string;
  code?: string | null;
  thread: string;
  category: string;
}

/** The person pressed one of a notice's buttons. */
export interface NoticePress {
  id: string;
  action: string;
}
