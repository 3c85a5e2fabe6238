#[derive(KestrionAvroDecode)]
pub enum E {
    A,
    B {},
}
