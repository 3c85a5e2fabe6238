#[derive(KestrionAvroDecode)]
pub struct Station {
    #[kestrion_endpoint_schema(Messages)]
    #[kestrion_endpoint_server]
    pub endpoint: KestrionEndpoint,
}

#[derive(KestrionAvroDecode)]
pub enum Messages {
    #[kestrion_request]
    Ask(bool),
    #[kestrion_response]
    #[kestrion_chart(bar)]
    Samples(Vec<Sample>),
}

#[derive(KestrionAvroDecode)]
pub struct Sample {
    #[kestrion_chart_channel(x)]
    pub start: f64,
    #[kestrion_chart_channel(x2)]
    pub end: f64,
    #[kestrion_chart_channel(y)]
    pub at: KestrionDateTime,
}
