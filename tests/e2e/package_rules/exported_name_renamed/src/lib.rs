pub use self::Inner as Outer;

#[derive(KestrionAvroDecode)]
pub struct Holder {
    pub a: Outer,
}

#[derive(KestrionAvroDecode)]
pub struct Inner {
    pub x: bool,
}
